#pragma once

#include <array>
#include <functional>

class PlainStore;
class PreferenceStore;

// Moves the older version's values from the plain store into the preference
// store so that stopping at any point loses nothing: every value is copied
// first, "SaveDataExist?" is written last as the commit, and only then are
// the plain keys deleted. A stop before the commit repeats the copy on the
// next start; a stop after it leaves plain keys that the next start removes.
class SaveMigration {
 public:
  // The plain keys the migration reads and deletes, the marker first.
  static constexpr std::array<const char*, 8> plainKeys{
      "SaveDataExist?", "SP", "CP", "SFX", "Music", "Language", "SFXValue", "MusicValue"};
  // Durable steps: seven copied values, the commit, then one delete per plain key.
  static constexpr int copySteps = 7;
  static constexpr int stepCount = copySteps + 1 + static_cast<int>(plainKeys.size());
  static constexpr int singlePlayerEnd = 510;  // the last level of each campaign
  static constexpr int coopEnd = 40;
  static constexpr int freshVolume = 50;  // what a fresh start sets, for a volume the older store lacks

  SaveMigration(PlainStore& plain, PreferenceStore& store) : plain_(plain), store_(store) {}

  // Copies, commits and clears; fills the game state on the way.
  void Run();
  // True while the plain store still holds any key the migration reads.
  bool HasLeftovers() const;
  // Deletes plain keys left behind by a migration stopped after its commit.
  void ClearLeftovers();

  // Called after each durable step with its number, 0 to stepCount − 1; tests
  // throw from it to stop the migration there, as a crash would.
  static void SetStepHook(std::function<void(int step)> hook);

 private:
  void ReadIntoState();
  int LevelCounter(const char* key, int campaignEnd) const;
  float Volume(const char* key) const;
  void CopyToStore();
  void Commit();
  void DeletePlainKeys();
  void StepDone();

  PlainStore& plain_;
  PreferenceStore& store_;
  int step_ = 0;
};
