// Every shipped level replays its shipped solution through the real game:
// the level is finished (progress advanced, the next level asked for) and it
// ends in the final state recorded in its description.
#include <gtest/gtest.h>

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

struct ShippedLevel {
  std::string mode;
  int number;
  friend void PrintTo(const ShippedLevel& l, std::ostream* os) { *os << l.mode << " " << l.number; }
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

std::string SceneOf(const ShippedLevel& l, int number) {
  char s[32];
  std::snprintf(s, sizeof s, l.mode == "coop" ? "LevelCoop%03d" : "Level%03d", number);
  return s;
}

class LevelReplay : public ::testing::TestWithParam<ShippedLevel> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LevelRun::Open(TAPWAY_CONTENT_DIR, {}, error)) << error;
  }
  void TearDown() override { LevelRun::Close(); }
};

TEST_P(LevelReplay, SolutionWinsWithItsFinalState) {
  const ShippedLevel& level = GetParam();
  fs::path stem = fs::path(TAPWAY_LEVELS_DIR) / level.mode / ([&] {
                    char s[16];
                    std::snprintf(s, sizeof s, "%03d", level.number);
                    return std::string(s);
                  }());
  nlohmann::json desc = nlohmann::json::parse(std::ifstream(stem.string() + ".json"));
  ASSERT_TRUE(fs::exists(stem.string() + ".input")) << "a level without its solution";
  ASSERT_TRUE(desc.contains("measured") && desc["measured"]["finalHash"].is_string())
      << "no final state recorded";

  LevelRunOptions options;
  options.maxFrames = static_cast<int>(desc["measured"]["seconds"].get<double>() * 60) + 240;
  LevelRunResult run = LevelRun::PlayFile(SceneOf(level, level.number), stem.string() + ".input", options);

  ASSERT_EQ(run.error, "");
  ASSERT_EQ(run.outcome, RunOutcome::Won) << RunOutcomeName(run.outcome);
  EXPECT_EQ(run.progressAfter, run.progressBefore + 1) << "a fresh player's progress moves on by one level";
  int last = level.mode == "coop" ? 40 : 510;
  EXPECT_EQ(run.nextScene, level.number == last ? "Credits" : SceneOf(level, level.number + 1));
  EXPECT_EQ(FinalStateHash::Hex(run.finalHash), desc["measured"]["finalHash"].get<std::string>());
}

std::string Name(const ::testing::TestParamInfo<ShippedLevel>& info) {
  return SceneOf(info.param, info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelReplay, ::testing::ValuesIn(ShippedLevels()), Name);
}  // namespace
