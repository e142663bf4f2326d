/*
 * Checks which screen sizes IsTall accepts, around the ratio limit and at zero width.
 */
#include <gtest/gtest.h>

#include "level/BottomFoor.h"

TEST(BottomFoor, TallScreensStartAboveRatio186) {
  // 2008 / 1080 is 1.8593 and 2009 / 1080 is 1.8602, so one pixel decides.
  const std::tuple<int, int, bool> cases[] = {
      {1080, 1920, false}, {1080, 2008, false}, {1080, 2009, true}, {1080, 2340, true}, {0, 1920, false}};
  for (auto [w, h, tall] : cases) EXPECT_EQ(BottomFoor::IsTall(w, h), tall) << w << "x" << h;
}
