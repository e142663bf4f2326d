/*
 * Puts an older version's plain save file on disk, loads the start scene and checks what arrives
 * in the game state, in the new store and in the file itself. StartGame() is what sets the
 * migration off, so a test has its old file written and opened before that call. Restart() between
 * two starts drops what is held in memory and clears the log, so the second start proves what
 * really reached the disk. Log lines tell a converted start from a fresh one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "StateTestSupport.h"
#include "platform/core/Log.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/SaveMigration.h"

namespace {
constexpr const char* convertedLine = "Speicherstand wurde vom alten zum neuen konvertiert!";
// The older version's keys that the migration reads and then deletes.
const char* const oldKeys[] = {"SaveDataExist?", "SP",       "CP",       "SFX",
                               "Music",          "Language", "SFXValue", "MusicValue"};
struct Interrupted {};  // what a crash at a step looks like to the test
}  // namespace

// An older version's file: SP 37, CP 5, German, sound effects off at 30, music on at 70.
class SaveMigrationTest : public StateTest {
 protected:
  // Coins is not among oldKeys. It is there to show that the migration leaves foreign entries in
  // the file.
  void WriteOldProgress() {
    WriteLegacyFile("  <string name=\"SaveDataExist?\">Yes</string>\n" + IntEntry("SP", 37) +
                    IntEntry("CP", 5) + IntEntry("SFX", 0) + IntEntry("Music", 1) + IntEntry("Language", 2) +
                    IntEntry("SFXValue", 30) + IntEntry("MusicValue", 70) + IntEntry("Coins", 900));
  }

  // The old integers change type on the way: SFX 0 becomes false and SFXValue 30 becomes 30.0f.
  // curChar has no entry in the old file and must stay 0.
  static void ExpectOldProgressInState() {
    EXPECT_EQ(GameSettings::levelSP, 37);
    EXPECT_EQ(GameSettings::levelCP, 5);
    EXPECT_EQ(GameSettings::language, Language::German);
    EXPECT_FALSE(GameSettings::sfx);
    EXPECT_TRUE(GameSettings::music);
    EXPECT_EQ(GameSettings::sfxValue, 30.0f);
    EXPECT_EQ(GameSettings::musicValue, 70.0f);
    EXPECT_EQ(GameSettings::curChar, 0);
  }

  // Reads the plain file from disk again, so only what was really deleted counts.
  void ExpectPlainKeysGone() {
    Plain().Open(DataDir());
    for (const char* key : oldKeys) EXPECT_FALSE(Plain().HasKey(key)) << key;
  }

  // Returns a result instead of failing by itself, so that a test can ask for it under a
  // condition. Opening the file again makes it answer for the disk and not for memory.
  bool AllPlainKeysOnDisk() {
    Plain().Open(DataDir());
    for (const char* key : oldKeys)
      if (!Plain().HasKey(key)) return false;
    return true;
  }

  // Lets a loop run several rounds in the one data folder of its test. The store is closed before
  // the folder is deleted beneath it, and Restart() opens both stores again.
  void StartFresh() {
    PreferenceStore::Instance().Close();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    WriteOldProgress();
    Restart();
  }
};

TEST_F(SaveMigrationTest, MovesOldProgressOnceAndTheNextStartLoadsIt) {
  WriteOldProgress();
  StartGame();

  ExpectOldProgressInState();
  EXPECT_TRUE(Log::Contains(convertedLine));
  // A start that finds no usable old data logs this line, as the unreadable file below shows. Its
  // absence means that no set of defaults was written over the moved progress.
  EXPECT_FALSE(Log::Contains("Gespeichert!"));
  EXPECT_EQ(Store().GetString(SaveKeys::saveDataExist), "Yes");
  EXPECT_EQ(Store().GetInt(SaveKeys::levelSP), 37);
  EXPECT_EQ(Store().GetInt(SaveKeys::language), 2);
  EXPECT_EQ(Store().GetInt(SaveKeys::sfx), 0);
  EXPECT_EQ(Store().GetInt(SaveKeys::musicValue), 70);
  // Coins, record, daily limit, leaderboard view and frame rate are not carried over.
  for (const char* key : {SaveKeys::coins, SaveKeys::record, SaveKeys::dailyLimit, SaveKeys::leaderboardType,
                          SaveKeys::framerate})
    EXPECT_FALSE(Store().HasKey(key)) << key;
  ExpectPlainKeysGone();
  EXPECT_TRUE(Plain().HasKey("Coins"));  // not ours: left where it was

  Restart();
  StartGame();
  ExpectOldProgressInState();
  // The old file still holds Coins 900, yet the state must not pick it up.
  EXPECT_EQ(GameSettings::coins, 0);
  EXPECT_FALSE(GameSettings::dailyReward);
  EXPECT_EQ(Store().GetInt(SaveKeys::framerate), 60);  // the first load finds none and writes it
  EXPECT_FALSE(Log::Contains(convertedLine));
}

TEST_F(SaveMigrationTest, OldLanguageCodesOtherThanEnglishAndGermanKeepGerman) {
  // Codes 3 and 0 have no old language of their own here and must both end as German.
  const std::pair<int, Language> cases[] = {
      {1, Language::English}, {2, Language::German}, {3, Language::German}, {0, Language::German}};
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(code);
    PreferenceStore::Instance().Close();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    WriteLegacyFile("  <string name=\"SaveDataExist?\">Yes</string>\n" + IntEntry("Language", code));
    Restart();
    StartGame();
    EXPECT_EQ(GameSettings::language, expected);
    // The store holds the enum's value plus one, which makes German 2. An old code of 3 or 0 is
    // thus rewritten as 2 and not copied as it was.
    EXPECT_EQ(Store().GetInt(SaveKeys::language), static_cast<int>(expected) + 1);
  }
}

TEST_F(SaveMigrationTest, InterruptedAtAnyStepTheNextStartFinishesWithNothingLost) {
  for (int stop = 0; stop < SaveMigration::stepCount; ++stop) {
    SCOPED_TRACE("stopped after step " + std::to_string(stop));
    StartFresh();
    // The exception leaves the migration from inside the hook, so the steps after this one do not
    // run, much as if the process had died there.
    SaveMigration::SetStepHook([stop](int step) {
      if (step == stop) throw Interrupted{};
    });
    EXPECT_THROW(SceneManager::Instance().LoadSceneNow("Startscreen"), Interrupted);
    // Must come before the next StartGame(), or the hook would throw again once the resumed
    // migration reached the same step.
    SaveMigration::SetStepHook(nullptr);

    // Whatever the moment, one complete copy is on disk.
    bool committed = stop >= SaveMigration::copySteps;
    Restart();
    // The marker has to appear on disk exactly when copying is complete: absent for a stop at
    // copySteps - 1, "Yes" from copySteps on.
    EXPECT_EQ(Store().GetString(SaveKeys::saveDataExist) == "Yes", committed);
    // Before the commit the old file is the one complete copy, so no key may be missing from it.
    // Afterwards some keys may already be deleted, and the new store has to carry the progress.
    if (!committed) {
      EXPECT_TRUE(AllPlainKeysOnDisk());
    }

    StartGame();
    ExpectOldProgressInState();
    ExpectPlainKeysGone();
    EXPECT_FALSE(Log::Contains("Gespeichert!"));

    // One more start, now with the old keys gone, has to load everything from the new store alone.
    Restart();
    StartGame();
    ExpectOldProgressInState();
  }
}

TEST_F(SaveMigrationTest, StoreThatCannotKeepValuesLeavesTheOldDataInPlace) {
  WriteOldProgress();
  Store().Close();  // every write now lasts for this run only
  StartGame();
  ExpectOldProgressInState();
  // The state is right for this run, but nothing was kept on disk, so deleting the old keys now
  // would lose the progress at the next start.
  EXPECT_TRUE(AllPlainKeysOnDisk());
  EXPECT_TRUE(Log::Contains("Old save data kept"));

  // Opens the store on its folder again, so this start can finish the move.
  Restart();
  StartGame();
  ExpectOldProgressInState();
  ExpectPlainKeysGone();
  EXPECT_EQ(Store().GetInt(SaveKeys::levelSP), 37);
}

TEST_F(SaveMigrationTest, UnreadableOldFileIsLeftAsItIsAndTheGameStartsFresh) {
  const std::string broken = "<map><int name=\"SP\" value=\"thirty\" /></map>";
  std::ofstream(DataDir() / PlainStore::fileName) << broken;
  // SetUp opened the plain store before this file existed, so it has to be opened again to meet
  // the broken content.
  Plain().Open(DataDir());
  StartGame();

  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_TRUE(Log::Contains("Gespeichert!"));
  std::ifstream in(DataDir() / PlainStore::fileName);
  // Compares the whole content, so a rewritten file fails as well as a deleted one.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

// Faults of the older store that the migration mends: level counters within
// 1 .. campaign end + 1, volumes within 0 .. 100, a missing volume at 50.
struct OldStoreCase {
  const char* label;
  std::string entries;
  int sp, cp;
  float sfxValue, musicValue;
};

TEST_F(SaveMigrationTest, OldValuesOutOfRangeOrMissingAreMended) {
  // Builds an entry of string type, to offer a counter under a type the migration does not expect.
  auto str = [](const char* key, const char* value) {
    return std::string("  <string name=\"") + key + "\">" + value + "</string>\n";
  };
  // SP 9999 is cut to 511, while CP 41 is already the highest value and stays. CP 40 must not be
  // raised to 41. SFXValue -5 becomes 0 and MusicValue INT_MAX becomes 100. The text "40" is not
  // converted to a number: that counter falls back to 1.
  const OldStoreCase cases[] = {
      {"lowest counters", IntEntry("SP", INT_MIN) + IntEntry("CP", INT_MIN), 1, 1, 50, 50},
      {"counters past the end", IntEntry("SP", 9999) + IntEntry("CP", 41) + IntEntry("SFXValue", 100), 511,
       41, 100, 50},
      {"all played stays all played", IntEntry("SP", 511) + IntEntry("CP", 40), 511, 40, 50, 50},
      {"highest volume", IntEntry("SP", 3) + IntEntry("MusicValue", INT_MAX) + IntEntry("SFXValue", -5), 3, 1,
       0, 100},
      {"only SP and Language", IntEntry("SP", 12) + IntEntry("Language", 1), 12, 1, 50, 50},
      {"counters of another type", str("SP", "40") + str("CP", "7") + IntEntry("MusicValue", 0), 1, 1, 50, 0},
  };
  for (const OldStoreCase& c : cases) {
    SCOPED_TRACE(c.label);
    PreferenceStore::Instance().Close();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    WriteLegacyFile("  <string name=\"SaveDataExist?\">Yes</string>\n" + c.entries);
    Restart();
    StartGame();
    EXPECT_EQ(GameSettings::levelSP, c.sp);
    EXPECT_EQ(GameSettings::levelCP, c.cp);
    EXPECT_EQ(GameSettings::sfxValue, c.sfxValue);
    EXPECT_EQ(GameSettings::musicValue, c.musicValue);
    // The mended values must be in the store too, not just in the state of this run.
    EXPECT_EQ(Store().GetInt(SaveKeys::levelSP), c.sp);
    EXPECT_EQ(Store().GetInt(SaveKeys::levelCP), c.cp);
    EXPECT_EQ(Store().GetInt(SaveKeys::musicValue), static_cast<int>(c.musicValue));
    EXPECT_EQ(Store().GetInt(SaveKeys::sfxValue), static_cast<int>(c.sfxValue));
  }
}
