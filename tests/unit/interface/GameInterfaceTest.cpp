/*
 * Checks the static helpers of GameInterface that turn numbers and scene names into padded level
 * numbers, the next frame rate and tutorial texts.
 */
#include <gtest/gtest.h>

#include "interface/GameInterface.h"

TEST(GameInterface, LevelNumberTextHasTwoDigitsAtLeast) {
  const std::pair<int, const char*> cases[] = {{1, "01"},  {7, "07"},    {10, "10"},
                                               {99, "99"}, {100, "100"}, {510, "510"}};
  for (auto [level, shown] : cases) EXPECT_EQ(GameInterface::LevelNumberText(level), shown) << level;
}

TEST(GameInterface, NextFrameRateFollowsTheDisplay) {
  struct Case {
    int hz, current, next;
  };
  // The rate goes from full to half, then at 120 and 144 Hz to a third, and back to full: 120, 60,
  // 40, 120. A current rate that is none of these steps, such as 20 at 60 Hz or 90 at 120 Hz, also
  // leads to full.
  const Case cases[] = {
      {60, 60, 30},   {60, 30, 60},   {60, 20, 60},   {90, 90, 45},   {90, 45, 90},
      {120, 120, 60}, {120, 60, 40},  {120, 40, 120}, {120, 90, 120}, {144, 144, 72},
      {144, 72, 48},  {144, 48, 144}, {100, 50, 100},  // 100 Hz still counts as a plain display: no third
                                                       // step
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameInterface::NextFrameRate(c.hz, c.current), c.next) << c.hz << " " << c.current;
}

TEST(GameInterface, TutorialsBelongToNineScenes) {
  int found = 0;
  for (int n = 1; n <= 510; ++n) {
    // Scene names carry three digits, so 7 gives Level007 and 42 gives Level042.
    std::string name = "Level" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
    if (!GameInterface::TutorialFor(name).first.empty()) ++found;
  }
  EXPECT_EQ(found, 9);
  auto [id, fallback] = GameInterface::TutorialFor("Level003");
  EXPECT_EQ(id, "TXT_TUT3");
  EXPECT_NE(fallback.find(".\nTapping"), std::string_view::npos) << "the third tutorial has two lines";
  EXPECT_TRUE(GameInterface::TutorialFor("LevelCoop001").first.empty());
}
