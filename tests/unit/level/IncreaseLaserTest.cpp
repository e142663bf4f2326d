/*
 * Follows a laser's colour as it swings between its default and other colour, with cValue as the
 * position between the two ends. The swing uses plain time, so game speed leaves it alone but a
 * time scale of zero stops it.
 */
#include <gtest/gtest.h>

#include "HookObjectFixture.h"
#include "level/IncreaseLaser.h"
#include "platform/render/SpriteRenderer.h"

using IncreaseLaserTest = HookObjectFixture;

// cDefault white, cOther (1, 0.24, 0.5) from the template; speed 1.
TEST_F(IncreaseLaserTest, SwingsToTheOtherColourInOneSecondAndBackWhateverTheGameSpeed) {
  for (float gameSpeed : {1.0f, 0.5f}) {
    SCOPED_TRACE(gameSpeed);
    GameSettings::gameSpeed = gameSpeed;
    IncreaseLaser& l = *Copy("laser_increase").GetComponent<IncreaseLaser>();
    SpriteRenderer& r = *l.GetObject().GetComponent<SpriteRenderer>();
    RunSeconds(0.5f);
    EXPECT_NEAR(l.cValue, 0.5f, 0.02f);
    RunSeconds(0.5f);
    EXPECT_NEAR(r.color.g, l.cOther.g, 1e-4f);
    RunFrames(2);  // the frame at 1 turns the swing round
    EXPECT_FALSE(l.otherColor);
    RunSeconds(1.0f);
    EXPECT_NEAR(r.color.g, 1.0f, 0.02f);
    // Red is 1 in both colours, so it must not move during the swing; green is the channel that
    // shows it.
    EXPECT_EQ(r.color.r, 1.0f);
    l.GetObject().GetScene().Destroy(l.GetObject());
    RunFrames(1);
  }
}

TEST_F(IncreaseLaserTest, ColourStaysWithinTheTwoEnds) {
  IncreaseLaser& l = *Copy("laser_increase").GetComponent<IncreaseLaser>();
  l.speed = 7.0f;  // overshoots the ends by a good part of a frame
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    Color c = l.GetObject().GetComponent<SpriteRenderer>()->color;
    ASSERT_GE(c.g, l.cOther.g - 1e-6f);
    ASSERT_LE(c.g, 1.0f);
  }
}

TEST_F(IncreaseLaserTest, PauseHoldsTheColour) {
  IncreaseLaser& l = *Copy("laser_increase").GetComponent<IncreaseLaser>();
  RunSeconds(0.3f);
  float held = l.cValue;
  Time::timeScale = 0.0f;
  // A full second would carry the swing from one end to the other, so a leak through the pause
  // would show.
  RunSeconds(1.0f);
  EXPECT_EQ(l.cValue, held);
}
