/*
 * Checks how GameServiceIds takes leaderboard and achievement identifiers from a JSON settings
 * file. The identifiers are static, so the fixture resets them around each test, and it writes the
 * input to a temporary file that TearDown removes. An entry that is absent, empty or of the wrong
 * type keeps its placeholder, which is the entry's own key.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Log.h"
#include "services/GameServiceIds.h"

class GameServiceIdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServiceIds::Reset();
    Log::Clear();
    // The process id keeps test processes that run at the same time from sharing one file.
    file_ = std::filesystem::temp_directory_path() / ("tapway_ids_" + std::to_string(::getpid()) + ".json");
  }
  void TearDown() override {
    std::filesystem::remove(file_);
    GameServiceIds::Reset();
  }
  // The temporary stream ends with this statement, which flushes and closes the file before Load
  // opens it.
  void Write(const std::string& json) { std::ofstream(file_) << json; }
  std::filesystem::path file_;
};

TEST_F(GameServiceIdsTest, ReadsTheIdentifiersFromSettings) {
  Write(R"({"showFPS": false, "gameServiceIds": {"leaderboard_endless_mode": "lb.endless",
            "achievement_20_levels": "ach.20"}})");
  GameServiceIds::Load(file_);
  EXPECT_EQ(GameServiceIds::leaderboard_endless_mode(), "lb.endless");
  EXPECT_EQ(GameServiceIds::Achievement(20), "ach.20");
  // Entries the file leaves out keep their placeholders.
  EXPECT_EQ(GameServiceIds::Achievement(500), "achievement_500_levels");
  EXPECT_EQ(GameServiceIds::leaderboard_coop_progress(), "leaderboard_coop_progress");
}

TEST_F(GameServiceIdsTest, BadEntriesAreReportedAndKeepTheirPlaceholder) {
  Write(R"({"gameServiceIds": {"leaderboard_coop_progress": 12, "leaderboard_endless_mode": ""}})");
  GameServiceIds::Load(file_);
  EXPECT_EQ(GameServiceIds::leaderboard_coop_progress(), "leaderboard_coop_progress");
  EXPECT_EQ(GameServiceIds::leaderboard_endless_mode(), "leaderboard_endless_mode");
  EXPECT_TRUE(Log::Contains("gameServiceIds.leaderboard_coop_progress"));
  EXPECT_TRUE(Log::Contains("gameServiceIds.leaderboard_endless_mode"));
}

TEST_F(GameServiceIdsTest, MalformedFileChangesNothing) {
  Write("{ not json");
  // The parse error must not leave Load as an exception; it shows up in the log only.
  GameServiceIds::Load(file_);
  EXPECT_EQ(GameServiceIds::leaderboard_singleplayer_progress(), "leaderboard_singleplayer_progress");
  EXPECT_TRUE(Log::Contains("game-service identifiers not read"));
}

TEST_F(GameServiceIdsTest, AchievementsExistForEveryTenLevelsOnly) {
  GameServiceIds::Load(file_);  // no file: the placeholders
  EXPECT_EQ(GameServiceIds::Achievement(10), "achievement_10_levels");
  // 5 and 25 are no multiples of ten; 0, -10 and 510 are, but lie outside the range and give an
  // empty identifier too.
  for (int n : {0, 5, 25, 510, -10}) EXPECT_TRUE(GameServiceIds::Achievement(n).empty()) << n;
}
