/*
 * Watches an orb whose light and sprite change colour together, then what remains after it is
 * collected. cPercent is the position of the swing and cUp its direction; Destroy stops the swing
 * and detaches the light so that it outlives the orb.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "effects/FollowLight.h"
#include "level/OrbLight.h"
#include "platform/render/PointLight2D.h"

class OrbLightTest : public ElementFixture {
 protected:
  OrbLight& MakeLight() {
    OrbLight& orb = Make<OrbLight>("orb_light");
    orb.color1 = {0, 0, 0, 1};
    orb.color2 = {1, 0.5f, 0, 1};
    orb.increaseSpeed = 0.0f;
    return orb;
  }
};

TEST_F(OrbLightTest, ColourSwingsOnThePlainClockAndTurnsOnTheFrameAfterALimit) {
  GameSettings::gameSpeed = 0.5f;  // the swing ignores slow motion
  OrbLight& orb = MakeLight();
  // At 3 per second a 0.1 s frame adds 0.3; the fourth frame would give 1.2 and is held at 1. The
  // fifth only flips cUp, so a limit lasts two frames.
  const float expected[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f, 0.7f, 0.4f, 0.1f, 0.0f, 0.0f, 0.3f};
  const bool upAfter[] = {true, true, true, true, false, false, false, false, false, true, true};
  for (size_t i = 0; i < std::size(expected); ++i) {
    Step(0.1f);
    EXPECT_NEAR(orb.cPercent, expected[i], 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(orb.cUp, upAfter[i]) << "frame " << i + 1;
    float p = orb.cPercent;
    // The light's green rises while the sprite's red falls: at p = 0.6 they are 0.3 and 0.7.
    EXPECT_NEAR(orb.light2D->color.g, 0.5f * p, 1e-5f);
    EXPECT_NEAR(Tint(orb).r, 1.0f - 0.5f * p, 1e-5f);
    EXPECT_EQ(Tint(orb).a, 1.0f);
  }
}

TEST_F(OrbLightTest, CollectedOrbLeavesItsLightBehindAndStopsSwinging) {
  OrbLight& orb = MakeLight();
  orb.GetObject().name = "LightOrb";
  Step(0.1f);
  PointLight2D* light = orb.light2D.get();
  ASSERT_NE(light, nullptr);
  Vec3 lightAt = light->GetTransform().GetPosition();
  float swing = orb.cPercent;
  orb.Destroy();
  EXPECT_EQ(light->GetObject().Parent(), nullptr);
  EXPECT_EQ(light->GetTransform().GetPosition(), lightAt);
  EXPECT_EQ(orb.GetObject().tag, "Untagged");
  Step(0.1f);
  EXPECT_EQ(orb.cPercent, swing);
  Step(0.1f, 2);
  EXPECT_TRUE(Gone("LightOrb"));
  // The light stays and its follow component has taken it over.
  ASSERT_NE(Find("Light"), nullptr);
  auto* follow = Find("Light")->GetComponent<FollowLight>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->followPlayer);
  EXPECT_TRUE(follow->setColor);
}
