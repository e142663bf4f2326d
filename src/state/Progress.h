#pragma once

class PreferenceStore;

// The player's progress: the unlocked levels of both campaigns, the coin
// balance and the best endless result. The values live in GameSettings (every
// scene reads them there); this is the one place that changes them, and every
// change reaches the store under its key before the call returns.
class Progress {
 public:
  // The level after `played` unlocks in its campaign; a replay of an older level unlocks nothing.
  static void UnlockAfter(int played, bool coop);
  // Takes `amount` coins from the balance.
  static void Spend(int amount);
  // A run that went further than the record becomes the record.
  static void OfferRecord(int result);

  // The four values from the store, and a fresh set into it.
  static void Load(const PreferenceStore& store);
  static void Write(PreferenceStore& store);
};
