// No two shipped levels are alike: every pair stands at least kMinLevelDistance apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "LevelDescription.h"
#include "LevelDistance.h"

namespace {
namespace fs = std::filesystem;

LevelDescription Level(std::vector<LevelElement> path, int actions, double seconds) {
  LevelDescription d;
  d.elements = std::move(path);
  d.measuredActions = actions;
  d.measuredSeconds = seconds;
  return d;
}

LevelElement At(const char* templ, double x, double y) {
  LevelElement e;
  e.templ = templ;
  e.x = x;
  e.y = y;
  return e;
}

// Worked by hand from the definition in LevelDistance.h.
TEST(LevelDistance, FollowsItsDefinition) {
  LevelDescription a = Level({At("sign_tap", 0, -1), At("sign_tap", 1.5, -1)}, 3, 6.0);
  LevelDescription b = Level({At("sign_tap", 0, -1), At("sign_tap", 1.5, -1)}, 3, 6.0);
  EXPECT_DOUBLE_EQ(LevelDistance(a, b), 0.0);
  // One sign moved by 1 unit: 0.5; one action more: 0.25; two seconds longer: 0.2.
  LevelDescription c = Level({At("sign_tap", 0, -1), At("sign_tap", 1.5, 0)}, 4, 8.0);
  EXPECT_NEAR(LevelDistance(a, c), 0.95, 1e-9);
  // A top in place of the second sign: one edit, and positions capped at 1 per element.
  LevelDescription d = Level({At("sign_tap", 0, -1), At("spintop_slow", -1.5, 3)}, 3, 6.0);
  EXPECT_NEAR(LevelDistance(a, d), 2.0, 1e-9);
  // Hazards and orbs are not part of the path.
  LevelDescription e = Level({At("sign_tap", 0, -1), At("obstacle_spikes", 1, 1), At("sign_tap", 1.5, -1)}, 3, 6.0);
  EXPECT_DOUBLE_EQ(LevelDistance(a, e), 0.0);
}

TEST(LevelDistance, EveryPairOfShippedLevelsIsApart) {
  std::vector<LevelDescription> levels;
  for (const char* mode : {"sp", "coop"})
    for (const auto& f : fs::directory_iterator(fs::path(TAPWAY_LEVELS_DIR) / mode))
      if (f.path().extension() == ".json") levels.push_back(ReadDescription(f.path(), TAPWAY_TEMPLATES_DIR));
  ASSERT_FALSE(levels.empty());
  for (size_t i = 0; i < levels.size(); ++i)
    for (size_t j = i + 1; j < levels.size(); ++j)
      EXPECT_GE(LevelDistance(levels[i], levels[j]), kMinLevelDistance)
          << levels[i].SceneName() << " and " << levels[j].SceneName() << " are too much alike";
}
}  // namespace
