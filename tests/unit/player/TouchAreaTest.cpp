/*
 * Checks how the screen is divided into touch areas for one player and for two, and at which exact
 * positions a point counts as inside. Areas are held as distances from the top while touch points
 * count from the bottom, so a point is flipped with the screen height before it is compared.
 */
#include <gtest/gtest.h>

#include "player/TouchArea.h"

// An odd height shows the integer half: 1921 / 2 is 960, the band is 100.052.
TEST(TouchArea, CoopAreasLeaveTheBandAroundTheIntegerMiddle) {
  TouchArea role1 = TouchArea::ForRole(1080, 1921, 100.0f, true, 1);
  TouchArea role2 = TouchArea::ForRole(1080, 1921, 100.0f, true, 2);
  float band = 100.0f * (1921.0f / 1920.0f);
  EXPECT_EQ(role1.y1, 960.0f + band);
  EXPECT_EQ(role2.y2, 960.0f - band);
  // Flipped, role 1 holds points up to 1921 - 1060.052 = 860.948 and role 2 those from 1921 -
  // 859.948 = 1061.052. So 860.9 and 1061.1 are inside, 861.0 and 1061.0 are not.
  struct Case {
    float y;  // from the bottom
    bool in1, in2;
  } cases[] = {{860.9f, true, false},   {861.0f, false, false}, {960.0f, false, false},
               {1061.0f, false, false}, {1061.1f, false, true}, {0.0f, true, false},
               {1921.0f, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(role1.Contains({10.0f, c.y}, 1921), c.in1) << c.y;
    EXPECT_EQ(role2.Contains({10.0f, c.y}, 1921), c.in2) << c.y;
  }
}

TEST(TouchArea, TheTopStripTakesTapsOnItsEdgeButNoDrag) {
  TouchArea single = TouchArea::ForRole(1080, 1920, 100.0f, false, 1);
  EXPECT_EQ(single.y1, 200.0f);
  EXPECT_TRUE(single.Contains({540.0f, 1720.0f}, 1920));  // bounds are inclusive
  EXPECT_FALSE(single.Contains({540.0f, 1721.0f}, 1920));
  EXPECT_FALSE(TouchArea::InDragArea({540.0f, 1720.0f}, 1080, 1920, 100.0f, false, 1));  // strict
  EXPECT_TRUE(TouchArea::InDragArea({540.0f, 1719.0f}, 1080, 1920, 100.0f, false, 1));
  EXPECT_TRUE(single.Contains({1080.0f, 0.0f}, 1920));
  EXPECT_FALSE(single.Contains({1081.0f, 0.0f}, 1920));
}

TEST(TouchArea, EarliestZonesAreStrictOnBothSidesOfTheBand) {
  struct Case {
    float y;
    int role;
    bool in;
  } cases[] = {{859.9f, 1, true}, {860.0f, 1, false}, {1060.0f, 2, false}, {1060.1f, 2, true}};
  for (const Case& c : cases)
    EXPECT_EQ(TouchArea::InEarliestZone({0.0f, c.y}, 1920, 100.0f, true, c.role), c.in)
        << c.y << " role " << c.role;
}
