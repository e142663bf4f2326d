/*
 * Checks where shadows and trails end up relative to the object they follow. Most tests make a
 * target and a follower, link them through the follower's player reference, step frames and
 * compare position, rotation and scale. PlayerShadow and Trail are checked again after the target
 * has moved. ShadowObject runs through a table of movement and sticky flags, since only its moving
 * kind keeps following, and is also made through its static Make, where the result must be right
 * before a frame has run.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "effects/PlayerShadow.h"
#include "effects/ShadowObject.h"
#include "effects/Trail.h"

namespace {
class ShadowTest : public EffectFixture {};

// However deep the character stands, its shadow sits 0.02 left, 0.02 below, at depth 4,
// turned and scaled as the character is.
TEST_F(ShadowTest, PlayerShadowSitsDownLeftAtDepthFourWhateverTheCharacterDepth) {
  for (float depth : {-3.0f, 0.0f, 9.0f}) {
    SCOPED_TRACE(depth);
    Object& character = Make("Hero", {1.0f, 2.0f, depth});
    character.transform.SetLocalRotation(30.0f);
    character.transform.SetLocalScale({0.6f, 0.6f, 1.0f});
    // The shadow starts on the character's x and y but at depth 9, so the 0.02 offsets and the
    // depth of 4 can only come from the component.
    Object& shadow = Make("HeroShadow", {1.0f, 2.0f, 9.0f});
    shadow.AddComponent<PlayerShadow>()->player.Set(&character);
    Step(0.1f);
    EXPECT_NEAR(Pos(shadow).x, 0.98f, 1e-6f);
    EXPECT_NEAR(Pos(shadow).y, 1.98f, 1e-6f);
    EXPECT_EQ(Pos(shadow).z, 4.0f);
    EXPECT_FLOAT_EQ(shadow.transform.GetLocalRotation(), 30.0f);
    EXPECT_EQ(shadow.transform.GetLocalScale(), (Vec3{0.6f, 0.6f, 1.0f}));
    // A second position shows that the shadow is placed again in later frames: -1 - 0.02 = -1.02
    // and 0.5 - 0.02 = 0.48.
    character.transform.SetPosition({-1.0f, 0.5f, depth});
    Step(0.1f);
    EXPECT_NEAR(Pos(shadow).x, -1.02f, 1e-6f);
    EXPECT_NEAR(Pos(shadow).y, 0.48f, 1e-6f);
  }
}

struct ShadowCase {
  const char* name;
  bool movement;
  bool sticky;
  Vec3 scaleAfterFirstFrame;
  Vec3 scaleLater;  // after the element has moved and grown to 1.5
};

class ShadowObjectCases : public ShadowTest, public ::testing::WithParamInterface<ShadowCase> {};

// The sticky 0.6 scale comes at creation only: a moving shadow takes the
// element's scale at the first follow, a still one keeps 0.6 for good.
TEST_P(ShadowObjectCases, PlacesAtCreationAndFollowsOnlyWhenMoving) {
  const ShadowCase& c = GetParam();
  Object& sign = Make("Sign", {1.0f, 1.0f, 1.0f});
  sign.transform.SetLocalScale({0.9f, 0.9f, 1.0f});
  Object& shadow = Make("SignShadow", {0.0f, 0.0f, 1.0f});
  auto* s = shadow.AddComponent<ShadowObject>();
  // The two offsets differ, so swapped axes would show: from the sign at (1, 1) the shadow goes to
  // 1 - 0.02 = 0.98 and 1 - 0.05 = 0.95.
  s->disX = 0.02f;
  s->disY = 0.05f;
  s->movement = c.movement;
  s->sticky = c.sticky;
  // The link and the flags are set before the first step, because that frame already places the
  // shadow.
  s->player.Set(&sign);
  Step(0.1f);
  EXPECT_NEAR(Pos(shadow).x, 0.98f, 1e-6f);
  EXPECT_NEAR(Pos(shadow).y, 0.95f, 1e-6f);
  EXPECT_EQ(Pos(shadow).z, 10.0f);
  EXPECT_EQ(shadow.transform.GetLocalScale(), c.scaleAfterFirstFrame) << "frame 1";

  sign.transform.SetPosition({2.0f, -1.0f, 1.0f});
  sign.transform.SetRotation(45.0f);
  sign.transform.SetLocalScale({1.5f, 1.5f, 1.0f});
  // Three more frames make four in all, and a still shadow must not drift in any of them.
  Step(0.1f, 3);
  EXPECT_EQ(shadow.transform.GetLocalScale(), c.scaleLater) << "frame 4";
  if (c.movement) {
    // The same offsets count from the sign's new place: 2 - 0.02 = 1.98 and -1 - 0.05 = -1.05.
    EXPECT_NEAR(Pos(shadow).x, 1.98f, 1e-6f);
    EXPECT_NEAR(Pos(shadow).y, -1.05f, 1e-6f);
    EXPECT_FLOAT_EQ(shadow.transform.GetRotation(), 45.0f);
  } else {
    // Still 1 - 0.02 from the sign's old place, although the sign now stands at x 2 and is turned
    // by 45 degrees.
    EXPECT_NEAR(Pos(shadow).x, 0.98f, 1e-6f);
    EXPECT_FLOAT_EQ(shadow.transform.GetRotation(), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShadowObjectCases,
    ::testing::Values(ShadowCase{"Still", false, false, {0.9f, 0.9f, 1.0f}, {0.9f, 0.9f, 1.0f}},
                      ShadowCase{"StillSticky", false, true, {0.6f, 0.6f, 0.0f}, {0.6f, 0.6f, 0.0f}},
                      ShadowCase{"Moving", true, false, {0.9f, 0.9f, 1.0f}, {1.5f, 1.5f, 1.0f}},
                      ShadowCase{"MovingSticky", true, true, {0.9f, 0.9f, 1.0f}, {1.5f, 1.5f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The owner's copy is in place at once, so it never shows a frame where the owner stands.
TEST_F(ShadowTest, MadeShadowIsInPlaceBeforeItsFirstFrameAndOnlyWhileShadowsAreOn) {
  Object& sign = Make("Sign", {1.0f, 1.0f, 1.0f});
  TemplateName templ{"sign_shadow"};
  // No frame runs between this call and the checks, so position, depth and the 0.6 scale have to
  // be set inside Make.
  ShadowObject* made = ShadowObject::Make(templ, sign, 0.02f, SpriteName{"sign_tap_base"}, false, true);
  ASSERT_NE(made, nullptr);
  EXPECT_NEAR(Pos(made->GetObject()).x, 0.98f, 1e-6f);
  EXPECT_EQ(Pos(made->GetObject()).z, 10.0f);
  EXPECT_EQ(made->GetObject().transform.GetLocalScale(), (Vec3{0.6f, 0.6f, 0.0f}));
  EXPECT_TRUE(made->sticky);
  GameSettings::shadow = false;
  // With shadows off the result is null, so a caller must check the pointer before using it.
  EXPECT_EQ(ShadowObject::Make(templ, sign, 0.02f, SpriteName{}, false), nullptr);
}

TEST_F(ShadowTest, TrailSitsOnTheCharacterAHairBehindIt) {
  Object& character = Make("Hero", {0.5f, -2.0f, 3.0f});
  Object& trail = Make("Bubbles", {0.0f, 0.0f, 0.0f});
  trail.AddComponent<Trail>()->player.Set(&character);
  Step(0.1f);
  // Unlike the shadows' fixed depths, the trail's depth is relative: 3 + 0.1 = 3.1, with x and y
  // taken over without an offset.
  EXPECT_EQ(Pos(trail), (Vec3{0.5f, -2.0f, 3.1f}));
  character.transform.SetPosition({-1.0f, 1.0f, 3.0f});
  Step(0.1f);
  EXPECT_EQ(Pos(trail), (Vec3{-1.0f, 1.0f, 3.1f}));
}
}  // namespace
