/*
 * Checks that scene names parse into level kind and number, and that valid names can be built
 * again from those two.
 */
#include "state/SceneNames.h"

#include <gtest/gtest.h>

namespace {
TEST(LevelScene, NamesAndNumbersMatch) {
  struct Case {
    const char* name;
    bool isLevel;
    bool coop;
    int number;
  };
  const Case cases[] = {
      {"Level001", true, false, 1},     {"Level101", true, false, 101}, {"Level510", true, false, 510},
      {"LevelCoop040", true, true, 40}, {"Level", false, false, 0},     {"Level000", false, false, 0},
      {"Level01x", false, false, 0},    {"MainMenu", false, false, 0},  {"LevelCoop", false, false, 0},
  };
  for (const Case& c : cases) {
    LevelScene s = LevelScene::Parse(c.name);
    EXPECT_EQ(s.isLevel, c.isLevel) << c.name;
    EXPECT_EQ(s.coop, c.coop) << c.name;
    EXPECT_EQ(s.number, c.number) << c.name;
    // Refused names all give number 0, so there is nothing to build back. "Level000" is refused
    // despite its three digits, as 0 is no level.
    if (c.isLevel) {
      EXPECT_EQ(LevelScene::Name(c.number, c.coop), c.name);
    }
  }
  EXPECT_EQ(LevelScene::Name(7, false), "Level007");
}
}  // namespace
