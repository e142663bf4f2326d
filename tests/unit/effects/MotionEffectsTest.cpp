/*
 * Checks spinning, particle effects that hide themselves and outlines that depend on the chosen
 * look. Each test builds bare objects through the effect fixture, steps frames of a known length
 * and compares the result with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "effects/LookOutline.h"
#include "effects/ParticleObject.h"
#include "effects/Rotation.h"
#include "platform/content/FieldSet.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteOutline.h"

namespace {
class MotionEffectsTest : public EffectFixture {};

TEST_F(MotionEffectsTest, RotationSpinsAtEightyDegreesASecondByDefault) {
  // Created through the registry by type name, so the default speed is seen on a component made
  // that way.
  const ComponentType* type = ComponentRegistry::Instance().Find("Rotation");
  ASSERT_NE(type, nullptr);
  Object& o = Make("Spinner");
  auto* spin = static_cast<Rotation*>(o.AddComponentOfType(*type));
  EXPECT_EQ(spin->rotationSpeed, 80.0f);
  GameSettings::gameSpeed = 0.5f;  // ignored
  Step(0.25f);
  // 80 * 0.25 = 20 degrees; the next step adds -40 * 0.25 = -10 and leaves 10.
  EXPECT_FLOAT_EQ(o.transform.GetRotation(), 20.0f);
  spin->rotationSpeed = -40.0f;
  Step(0.25f);
  EXPECT_FLOAT_EQ(o.transform.GetRotation(), 10.0f);
}

TEST_F(MotionEffectsTest, FinishedParticleObjectHidesAndPlaysAgainWhenShown) {
  Object& o = Make("Splash");
  auto* ps = o.AddComponent<ParticleSystem>();
  // Emission ends at 0.2 s and a particle lives 0.3 s, so the last is gone by about 0.5 s. The
  // checks at 0.4 s and 0.6 s lie on either side of that.
  ps->loop = false;
  ps->duration = 0.2f;
  ps->emissionRate = 20.0f;
  ps->startLifetime = 0.3f;
  auto* effect = o.AddComponent<ParticleObject>();  // ps unset: the system beside it
  Step(0.1f, 4);
  EXPECT_TRUE(o.ActiveSelf()) << "particles still alive at 0.4 s";
  EXPECT_TRUE(ps->IsPlaying());
  Step(0.1f, 2);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(o.ActiveSelf()) << "hidden once the last particle is gone";
  EXPECT_EQ(effect->ps.get(), ps);

  o.SetActive(true);
  ps->Play();
  Step(0.1f);
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_GT(ps->ParticleCount(), 0);
}

struct OutlineCase {
  const char* name;
  const char* parent;  // empty: no parent
  int curChar1;
  int curChar2;
  bool stays;
};

// The fixture is already a gtest test class, so only the parameter interface is added.
class LookOutlineCases : public MotionEffectsTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(LookOutlineCases, RemovesItselfUnderAStandardLook) {
  const OutlineCase& c = GetParam();
  // The cases expect playerLook to go by curChar1 and playerLook2 by curChar2, with 0 as the
  // standard look. With 2 and 0, the outline stays under playerLook and goes under playerLook2.
  GameSettings::curChar1 = c.curChar1;
  GameSettings::curChar2 = c.curChar2;
  Object* parent = *c.parent ? &Make(c.parent) : nullptr;
  Object& child = Active().CreateObject("Outline", parent);
  auto* outline = child.AddComponent<SpriteOutline>();
  outline->width = 0.05f;
  child.AddComponent<LookOutline>();
  Step(0.1f);
  // The outline may be a root object or a child, so it is sought by name and under its parent.
  EXPECT_EQ(Find("Outline") != nullptr || (parent && parent->FindChild("Outline")), c.stays);
}

INSTANTIATE_TEST_SUITE_P(Looks, LookOutlineCases,
                         ::testing::Values(OutlineCase{"Player1Standard", "playerLook", 0, 3, false},
                                           OutlineCase{"Player2Skin", "playerLook2", 0, 3, true},
                                           OutlineCase{"Player1Skin", "playerLook", 2, 0, true},
                                           OutlineCase{"Player2Standard", "playerLook2", 2, 0, false},
                                           OutlineCase{"OtherParent", "Look", 0, 0, true},
                                           OutlineCase{"NoParent", "", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
