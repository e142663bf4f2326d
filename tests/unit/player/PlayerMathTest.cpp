/*
 * Pins down the rounding, wrapping and direction rules of the player's angle helpers, in degrees.
 */
#include <gtest/gtest.h>

#include "player/PlayerMath.h"

TEST(PlayerMath, SnapsHalvesToTheEvenMultiple) {
  struct Case {
    // Ties go to the even multiple: 67.5 / 45 = 1.5 rounds to 2, giving 90, and 112.5 / 45 = 2.5
    // also rounds to 2.
    float in, grid, out;
  } cases[] = {{67.5f, 45.0f, 90.0f}, {22.5f, 45.0f, 0.0f},  {112.5f, 45.0f, 90.0f},  {157.5f, 45.0f, 180.0f},
               {50.0f, 45.0f, 45.0f}, {-22.5f, 45.0f, 0.0f}, {135.0f, 90.0f, 180.0f}, {44.9f, 45.0f, 45.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PlayerMath::SnapToGrid(c.in, c.grid), c.out) << c.in << " / " << c.grid;
}

TEST(PlayerMath, NormalisesIntoOneTurn) {
  EXPECT_FLOAT_EQ(PlayerMath::Normalize360(-90.0f), 270.0f);
  EXPECT_FLOAT_EQ(PlayerMath::Normalize360(720.0f), 0.0f);
  EXPECT_FLOAT_EQ(PlayerMath::Normalize360(365.0f), 5.0f);
  // In float, 360 - 1e-7 rounds to exactly 360, so a plain add would leave the half-open range.
  EXPECT_LT(PlayerMath::Normalize360(-1e-7f), 360.0f);
}

TEST(PlayerMath, SlerpTakesTheShortWayRound) {
  // The difference is wrapped to +20, not -340, and the result is not normalised: 350 + 10 = 360.
  EXPECT_FLOAT_EQ(PlayerMath::SlerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(PlayerMath::SlerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(PlayerMath::SlerpAngle(0.0f, 90.0f, 2.0f), 90.0f);  // the factor stops at 1
  EXPECT_FLOAT_EQ(PlayerMath::SlerpAngle(0.0f, 90.0f, -1.0f), 0.0f);
}

TEST(PlayerMath, FreeHeadingPointsAgainstTheTravel) {
  Vec3 up = PlayerMath::FreeHeading(90.0f);  // travels along +y
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(up.y, -1.0f);
  Vec3 right = PlayerMath::FreeHeading(0.0f);
  EXPECT_FLOAT_EQ(right.x, -1.0f);
  EXPECT_FLOAT_EQ(right.y, 0.0f);
}
