/*
 * Turns an obstacle at several speeds and checks that its shadow shares the angle and is removed
 * with it.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/Obstacle.h"

class ObstacleTest : public ElementFixture {};

TEST_F(ObstacleTest, TurnsClockwiseAtScaledSpeedWithItsShadowUnderIt) {
  // Positive speeds turn clockwise, which is a falling angle: 90 × 0.4 s = 36, halved by half game
  // speed, and -45 turns the other way to +18.
  struct Case {
    float gameSpeed;
    float rotationSpeed;
    float afterFourFrames;  // degrees, at dt 0.1
  } cases[] = {{1.0f, 90.0f, -36.0f}, {0.5f, 90.0f, -18.0f}, {1.0f, -45.0f, 18.0f}};
  for (const Case& c : cases) {
    GameSettings::gameSpeed = c.gameSpeed;
    Object& o = Copy("obstacle_spikes", {1, 2, 1});
    o.GetComponent<Obstacle>()->rotationSpeed = c.rotationSpeed;
    o.name = "Spikes";
    Step(0.1f, 4);
    EXPECT_NEAR(o.transform.GetRotation(), c.afterFourFrames, 1e-4f);
    Object* shadow = Find("ObstacleShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->transform.GetRotation(), c.afterFourFrames, 1e-4f);
    // The offset stays -0.05 on both axes although the obstacle has turned.
    EXPECT_EQ(shadow->transform.GetPosition(), (Vec3{0.95f, 1.95f, 10.0f}));
    o.GetScene().Destroy(o);
    Step(0.1f);
    EXPECT_TRUE(Gone("ObstacleShadow")) << "the shadow goes with its obstacle";
  }
}
