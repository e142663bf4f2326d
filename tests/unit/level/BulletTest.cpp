/*
 * Checks a bullet's growth, its upward flight and its removal above y 9.5.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/Bullet.h"

class BulletTest : public ElementFixture {};

TEST_F(BulletTest, GrowsFromNothingToItsFullSizeFliesUpAndLeavesAboveTheArea) {
  Bullet& b = Make<Bullet>("bullet", {0, 8.9f, 0});
  b.GetObject().name = "Shot";
  // Each step of 0.05 s adds 6 × 0.05 = 0.3 to y, giving 9.2, 9.5 and 9.8, and 4 × 0.05 = 0.2 to
  // the scale.
  b.moveSpeed = 6.0f;
  b.scalingSpeed = 4.0f;
  const float scales[] = {0.2f, 0.3f};  // 0.4 clamped to 0.3
  for (float s : scales) {
    Step(0.05f);
    EXPECT_FLOAT_EQ(b.GetTransform().GetLocalScale().x, s);
    EXPECT_FLOAT_EQ(b.GetTransform().GetLocalScale().y, s);
    EXPECT_EQ(b.GetTransform().GetLocalScale().z, 0.0f);
  }
  EXPECT_NEAR(Pos(b).y, 9.5f, 1e-5f);  // not above 9.5 yet
  EXPECT_FALSE(Gone("Shot"));
  Step(0.05f);
  EXPECT_TRUE(Gone("Shot"));
}
