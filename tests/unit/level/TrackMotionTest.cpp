#include <gtest/gtest.h>

#include "level/TrackMotion.h"

// Track from 0 to 3 around a start of 1 (pos1 2, pos2 1).
const TrackMotion kTrack = TrackMotion::Around(1.0f, 2.0f, 1.0f);

TEST(TrackMotion, StepThatWouldPassAnEndGoesBack) {
  struct Case {
    float p;
    bool upward;
    float target;
    bool upwardAfter;
  } cases[] = {
      {2.5f, true, 1.5f, false},  // upper end - 0.5 moving up reverses
      {2.0f, true, 3.0f, true},   // landing exactly on the end is allowed
      {0.5f, false, 1.5f, true},  // lower end + 0.5 moving down reverses
      {1.0f, false, 0.0f, false},
  };
  for (const Case& c : cases) {
    bool upward = c.upward;
    EXPECT_FLOAT_EQ(kTrack.NextStep(c.p, 1.0f, upward), c.target) << "p=" << c.p;
    EXPECT_EQ(upward, c.upwardAfter) << "p=" << c.p;
  }
}

TEST(TrackMotion, SwipeStepStaysAtAnEndAndKeepsItsSense) {
  EXPECT_FLOAT_EQ(kTrack.SwipeStep(2.5f, 1.0f, true), 2.5f);
  EXPECT_FLOAT_EQ(kTrack.SwipeStep(0.5f, 1.0f, false), 0.5f);
  EXPECT_FLOAT_EQ(kTrack.SwipeStep(2.0f, 1.0f, true), 3.0f);
  EXPECT_FLOAT_EQ(kTrack.SwipeStep(1.0f, 1.0f, false), 0.0f);
}

TEST(TrackMotion, TurnsOnlyAtTheEndItMovesTo) {
  bool up = true;
  EXPECT_FLOAT_EQ(kTrack.TurnAtEnds(3.2f, up), 3.0f);
  EXPECT_FALSE(up);
  EXPECT_FLOAT_EQ(kTrack.TurnAtEnds(-0.1f, up), 0.0f);
  EXPECT_TRUE(up);
  // Past the lower end but moving up: it keeps going, nothing is clamped.
  EXPECT_FLOAT_EQ(kTrack.TurnAtEnds(-0.5f, up), -0.5f);
  EXPECT_TRUE(up);
}
