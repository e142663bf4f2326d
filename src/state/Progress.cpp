/*
 * Changes the counters held in GameSettings and mirrors each change into the preference store,
 * while Load and Write carry all four values between the two in bulk.
 */
#include "state/Progress.h"

#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

void Progress::UnlockAfter(int played, bool coop) {
  int& counter = coop ? GameSettings::levelCP : GameSettings::levelSP;
  // The counter is the newest unlocked level: with 5 stored, playing 4 returns here and playing 5
  // makes it 6.
  if (played < counter) return;
  counter += 1;
  PreferenceStore::Instance().SetInt(coop ? SaveKeys::levelCP : SaveKeys::levelSP, counter);
}

void Progress::Spend(int amount) {
  GameSettings::coins -= amount;
  PreferenceStore::Instance().SetInt(SaveKeys::coins, GameSettings::coins);
}

void Progress::OfferRecord(int result) {
  // An equal result returns as well, so the store is written just for a better one.
  if (GameSettings::record >= result) return;
  GameSettings::record = result;
  PreferenceStore::Instance().SetInt(SaveKeys::record, result);
}

void Progress::Load(const PreferenceStore& store) {
  GameSettings::levelSP = store.GetInt(SaveKeys::levelSP);
  GameSettings::levelCP = store.GetInt(SaveKeys::levelCP);
  GameSettings::coins = store.GetInt(SaveKeys::coins);
  GameSettings::record = store.GetInt(SaveKeys::record);
}

void Progress::Write(PreferenceStore& store) {
  store.SetInt(SaveKeys::record, GameSettings::record);
  store.SetInt(SaveKeys::levelSP, GameSettings::levelSP);
  store.SetInt(SaveKeys::levelCP, GameSettings::levelCP);
  store.SetInt(SaveKeys::coins, GameSettings::coins);
}
