#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "effects/FollowLight.h"
#include "effects/LIghtObject.h"
#include "effects/Light.h"

namespace {
class LightTest : public EffectFixture {};

TEST_F(LightTest, PulseStartsShrinkingAndTurnsOnTheFrameThatFindsALimit) {
  Object& o = Make("Glow");
  PointLight2D& light = AddLight(o, 1.0f);
  auto* l = o.AddComponent<LIghtObject>();
  l->light.Set(&light);
  l->minSize = 0.8f;
  l->maxSize = 1.1f;
  l->scalingSpeed = 1.0f;
  GameSettings::gameSpeed = 0.5f;  // effects ignore slow motion
  // 0.1 s frames: down 0.1 a frame to 0.8, one frame held there turning, then up to 1.1.
  const float radius[] = {0.9f, 0.8f, 0.8f, 0.9f, 1.0f, 1.1f, 1.1f, 1.0f};
  const bool up[] = {false, false, true, true, true, true, false, false};
  for (size_t i = 0; i < std::size(radius); ++i) {
    Step(0.1f);
    EXPECT_NEAR(light.outerRadius, radius[i], 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(l->isUpscaling, up[i]) << "frame " << i + 1;
  }
}

TEST_F(LightTest, PulseWithEqualLimitsFlipsEveryFrameAndHoldsTheRadius) {
  Object& o = Make("Glow");
  PointLight2D& light = AddLight(o, 1.2f);
  auto* l = o.AddComponent<LIghtObject>();
  l->light.Set(&light);
  l->minSize = l->maxSize = 1.0f;
  l->scalingSpeed = 4.0f;
  Step(0.1f);
  EXPECT_FLOAT_EQ(light.outerRadius, 1.0f) << "pulled to the limit on the first frame";
  bool before = l->isUpscaling;
  for (int i = 0; i < 6; ++i) {
    Step(0.1f);
    EXPECT_FLOAT_EQ(light.outerRadius, 1.0f);
    EXPECT_NE(l->isUpscaling, before) << "frame " << i + 2;
    before = l->isUpscaling;
  }
}

// pos1 1 below, pos2 2 above a start of 0, 0.5 a frame: out to 2 (passing it by
// the step on the way), clamped there on the turning frame, back to -1, out again.
TEST_F(LightTest, DriftRunsBetweenItsLimitsStartingTowardsPlusAndClampsOnTheTurn) {
  Object& o = Make("Glow", {0.0f, 3.0f, 1.0f});
  auto* l = o.AddComponent<LIghtObject>();  // no light: it still drifts
  l->moveSpeed = 2.5f;
  l->pos1 = 1.0f;
  l->pos2 = 2.0f;
  const float x[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.0f, -0.5f};
  for (size_t i = 0; i < std::size(x); ++i) {
    Step(0.2f);
    EXPECT_NEAR(Pos(o).x, x[i], 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(Pos(o).y, 3.0f);
  }
  EXPECT_EQ(l->startPos, 0.0f);
}

TEST_F(LightTest, DriftThatOvershootsIsPulledBackToTheLimitOnTheTurningFrame) {
  Object& o = Make("Glow", {0.0f, 1.0f, 1.0f});
  auto* l = o.AddComponent<LIghtObject>();
  l->isMovingHor = false;  // along y
  l->moveSpeed = 3.0f;
  l->pos1 = 0.5f;
  l->pos2 = 0.5f;
  Step(0.1f);  // y 1.3
  Step(0.1f);  // 1.6, past the 1.5 limit by the step
  EXPECT_NEAR(Pos(o).y, 1.6f, 1e-5f);
  Step(0.1f);  // the turning frame: clamped to 1.5, not moved on
  EXPECT_NEAR(Pos(o).y, 1.5f, 1e-5f);
  EXPECT_FALSE(l->move1);
  Step(0.1f);
  EXPECT_NEAR(Pos(o).y, 1.2f, 1e-5f);
  EXPECT_EQ(Pos(o).x, 0.0f);
}

TEST_F(LightTest, PausedClockHoldsPulseAndDrift) {
  Object& o = Make("Glow");
  PointLight2D& light = AddLight(o, 1.0f);
  auto* l = o.AddComponent<LIghtObject>();
  l->light.Set(&light);
  l->minSize = 0.5f;
  l->maxSize = 1.5f;
  l->scalingSpeed = 1.0f;
  l->moveSpeed = 1.0f;
  l->pos1 = l->pos2 = 1.0f;
  Step(0.1f);
  Time::timeScale = 0.0f;
  Step(0.1f, 5);
  EXPECT_NEAR(light.outerRadius, 0.9f, 1e-5f);
  EXPECT_NEAR(Pos(o).x, 0.1f, 1e-5f);
}

// Radius 1, red: white after 1/3 s, radius 2 after 0.5 s, then the fade stops;
// the light sits on the character, one unit in front of it.
TEST_F(LightTest, FollowLightFadesToWhiteGrowsToTwoAndFollowsTheCharacter) {
  Object& character = Make("Hero", {1.0f, -2.0f, 0.5f});
  character.tag = "Player";
  Object& o = Make("OrbGlow", {3.0f, 3.0f, 1.0f});
  PointLight2D& light = AddLight(o, 1.0f);
  light.color = {1.0f, 0.0f, 0.0f, 0.5f};
  auto* follow = o.AddComponent<FollowLight>();
  Step(0.05f);
  EXPECT_EQ(Pos(o), (Vec3{3.0f, 3.0f, 1.0f})) << "idle until handed over";
  follow->SetCurrentColor();
  EXPECT_TRUE(follow->followPlayer);
  EXPECT_TRUE(follow->setColor);
  EXPECT_EQ(follow->currentColor, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
  // 1/16 s frames, exact in binary: progress 3/16 a frame reaches 1 on frame 6 (the
  // first frame past 1/3 s), the radius 2/16 a frame reaches 2 on frame 8 (0.5 s).
  const float progress[] = {0.1875f, 0.375f, 0.5625f, 0.75f, 0.9375f, 1.0f, 1.0f, 1.0f};
  for (int frame = 1; frame <= 8; ++frame) {
    Step(1.0f / 16.0f);
    float f = progress[frame - 1];
    EXPECT_EQ(follow->cPercent, f) << "frame " << frame;
    EXPECT_NEAR(light.color.g, f, 1e-6f) << "frame " << frame;
    EXPECT_NEAR(light.color.a, 0.5f + 0.5f * f, 1e-6f) << "frame " << frame;
    EXPECT_EQ(light.outerRadius, 1.0f + frame / 8.0f) << "frame " << frame;
    EXPECT_EQ(follow->setColor, frame < 8) << "frame " << frame;
  }
  EXPECT_EQ(light.color, (Color{1, 1, 1, 1}));
  Step(1.0f / 16.0f);
  EXPECT_EQ(light.outerRadius, 2.0f) << "the fade has stopped";
  EXPECT_EQ(Pos(o), (Vec3{1.0f, -2.0f, -0.5f}));
  character.transform.SetPosition({0.0f, 1.0f, 0.5f});
  Step(1.0f / 16.0f);
  EXPECT_EQ(Pos(o), (Vec3{0.0f, 1.0f, -0.5f}));
}

TEST_F(LightTest, FollowLightWiderThanTwoKeepsItsRadiusAndStaysWhite) {
  Object& o = Make("OrbGlow");
  PointLight2D& light = AddLight(o, 3.0f);
  light.color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* follow = o.AddComponent<FollowLight>();
  Step(0.1f);
  follow->SetCurrentColor();
  Step(0.1f, 10);
  EXPECT_EQ(light.outerRadius, 3.0f);
  EXPECT_EQ(light.color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(follow->setColor) << "never reaches the stop test";
}

TEST_F(LightTest, LightRadiusFollowsTheWatchedScale) {
  Object& watched = Make("Laser");
  watched.transform.SetLocalScale({2.0f, 1.0f, 1.0f});
  Object& o = Make("LaserGlow");
  PointLight2D& light = AddLight(o, 1.6f);
  o.AddComponent<Light>()->transform.Set(&watched);
  Step(0.1f);
  EXPECT_FLOAT_EQ(light.outerRadius, 1.6f);
  watched.transform.SetLocalScale({1.0f, 1.0f, 1.0f});
  Step(0.1f);
  EXPECT_FLOAT_EQ(light.outerRadius, 0.8f) << "half the start scale, half the start radius";
  watched.transform.SetLocalScale({3.0f, 1.0f, 1.0f});
  Step(0.1f);
  EXPECT_FLOAT_EQ(light.outerRadius, 2.4f);
}

TEST_F(LightTest, LightWatchingAnObjectThatStartsAtScaleZeroKeepsAFiniteRadius) {
  Object& watched = Make("Laser");
  watched.transform.SetLocalScale({0.0f, 1.0f, 1.0f});
  Object& o = Make("LaserGlow");
  PointLight2D& light = AddLight(o, 1.6f);
  o.AddComponent<Light>()->transform.Set(&watched);
  Step(0.1f);
  watched.transform.SetLocalScale({1.0f, 1.0f, 1.0f});
  Step(0.1f);
  EXPECT_EQ(light.outerRadius, 1.6f);
}
}  // namespace
