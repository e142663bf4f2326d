// Every shipped level replays its shipped solution through the real game:
// the level is finished (progress advanced, the next level asked for) and it
// ends in the final state recorded in its description. The levels are dealt
// into shards, one test each, so that the test runner spreads them over the
// cores while each process opens the game only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levelrun/FinalStateHash.h"
#include "levelrun/LevelRun.h"

namespace {
namespace fs = std::filesystem;

constexpr int kShards = 12;

struct ShippedLevel {
  std::string mode;
  int number;
};

std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> out;
  for (const char* mode : {"sp", "coop"}) {
    fs::path dir = fs::path(TAPWAY_LEVELS_DIR) / mode;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json") out.push_back({mode, std::stoi(e.path().stem().string())});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.mode != b.mode ? a.mode > b.mode : a.number < b.number;
  });
  return out;
}

std::string SceneOf(const std::string& mode, int number) {
  char s[32];
  std::snprintf(s, sizeof s, mode == "coop" ? "LevelCoop%03d" : "Level%03d", number);
  return s;
}

bool SceneBuilt(const std::string& name) {
  return fs::exists(fs::path(TAPWAY_CONTENT_DIR) / "scenes" / (name + ".json"));
}

// The scene the finish of `level` must ask for: the next level, the credits after
// the last one. Until the credits scene is built the game falls back to the main menu.
std::string ExpectedNext(const ShippedLevel& level) {
  int last = level.mode == "coop" ? 40 : 510;
  if (level.number < last) return SceneOf(level.mode, level.number + 1);
  return SceneBuilt("Credits") ? "Credits" : "MainMenu";
}

void Replay(const ShippedLevel& level) {
  char stemName[16];
  std::snprintf(stemName, sizeof stemName, "%03d", level.number);
  fs::path stem = fs::path(TAPWAY_LEVELS_DIR) / level.mode / stemName;
  std::string scene = SceneOf(level.mode, level.number);
  SCOPED_TRACE(scene);
  nlohmann::json desc = nlohmann::json::parse(std::ifstream(stem.string() + ".json"));
  ASSERT_TRUE(fs::exists(stem.string() + ".input")) << "a level without its solution";
  ASSERT_TRUE(desc.contains("measured") && desc["measured"]["finalHash"].is_string())
      << "no final state recorded";

  LevelRunOptions options;
  options.maxFrames = static_cast<int>(desc["measured"]["seconds"].get<double>() * 60) + 240;
  LevelRunResult run = LevelRun::PlayFile(scene, stem.string() + ".input", options);

  ASSERT_EQ(run.error, "");
  ASSERT_EQ(run.outcome, RunOutcome::Won) << RunOutcomeName(run.outcome);
  EXPECT_EQ(run.progressAfter, run.progressBefore + 1) << "a fresh player's progress moves on by one level";
  std::string next = ExpectedNext(level);
  EXPECT_EQ(run.nextScene, next);
  // The hash holds the name of the scene asked for: recorded while the credits were not
  // built, it no longer applies to the last level once they are.
  if (next != "Credits") {
    EXPECT_EQ(FinalStateHash::Hex(run.finalHash), desc["measured"]["finalHash"].get<std::string>());
  }
}

class LevelReplay : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LevelRun::Open(TAPWAY_CONTENT_DIR, {}, error)) << error;
  }
  void TearDown() override { LevelRun::Close(); }
};

TEST_P(LevelReplay, EverySolutionWinsWithItsFinalState) {
  std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  int played = 0;
  for (size_t i = GetParam(); i < levels.size(); i += kShards) {
    Replay(levels[i]);
    ++played;
  }
  EXPECT_GT(played, 0) << "more shards than levels";
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelReplay, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info) { return "Shard" + std::to_string(info.param); });
}  // namespace
