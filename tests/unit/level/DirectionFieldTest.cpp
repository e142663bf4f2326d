/*
 * Checks how direction signs move, fade, change colour and mirror themselves. Each test copies a
 * sign from a template, changes its fields and runs frames; values that shape the start must be in
 * place before the first frame, which works out targets, speed, colour and mirroring from them. On
 * the tracks, pos1 is the reach towards higher x and pos2 the reach towards lower x, both measured
 * from the start.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "level/DirectionField.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// Signs copied from their templates into an empty scene; fields set before
// their first frame, as a level's values would be.
class DirectionFieldTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("SignEmpty");
  }
  void TearDown() override {
    // Undoes what a test changed in the static settings, such as the game speed of 0.5 that the
    // fade test ends with.
    GameSettings::ResetState();
    SceneTest::TearDown();
  }
  DirectionField& Make(const std::string& templ, Vec3 at = {0, 0, 1}) {
    Object& o = SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
    return *o.GetComponent<DirectionField>();
  }
  static float X(const DirectionField& f) { return f.GetTransform().GetPosition().x; }
  static float Y(const DirectionField& f) { return f.GetTransform().GetPosition().y; }
};

TEST_F(DirectionFieldTest, PlainMovingSignFirstTravelsAsItsRightFlagSays) {
  // A true flag sends the sign towards lower x first, so the expected sense is -1; with speed 0
  // the flag has no effect.
  struct Case {
    bool right;
    float moveSpeed;
    float sense;  // expected sign of the first move along x
  } cases[] = {{true, 1.0f, -1.0f}, {false, 1.0f, 1.0f}, {true, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    DirectionField& f = Make("sign_tap", {0.5f, 1.0f, 1.0f});
    f.pos1 = f.pos2 = 1.0f;
    f.moveSpeed = c.moveSpeed;
    f.right = c.right;
    RunFrames(3);
    float moved = X(f) - 0.5f;
    if (c.sense == 0.0f)
      EXPECT_EQ(moved, 0.0f);
    else
      EXPECT_GT(moved * c.sense, 0.0f) << "right=" << c.right << " moved " << moved;
    EXPECT_EQ(Y(f), 1.0f);
    f.GetObject().GetScene().Destroy(f.GetObject());
    RunFrames(1);
  }
}

TEST_F(DirectionFieldTest, PlainMovingSignTurnsAtTheLowerEndAndStaysOnItsTrack) {
  DirectionField& f = Make("sign_tap");
  f.pos1 = f.pos2 = 1.0f;
  f.moveSpeed = 3.0f;
  float lowest = 0.0f, highest = 0.0f;
  // 120 frames are 2 s, or 6 units at speed 3: 1 down, 2 up, 2 down and 1 up, so both ends of the
  // track are met.
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    lowest = std::min(lowest, X(f));
    highest = std::max(highest, X(f));
  }
  EXPECT_FLOAT_EQ(lowest, -1.0f);
  EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST_F(DirectionFieldTest, SteppingSignReversesInsteadOfPassingAnEnd) {
  DirectionField& f = Make("sign_moving_sticky");
  f.pos1 = 0.5f;
  f.pos2 = 3.0f;
  f.right = false;  // first towards the upper end
  f.startWithMovement = true;
  f.moveSpeed = 2.0f;
  RunFrames(1);
  // A whole step up would end at x 1, beyond the reach of 0.5, so the sign turns round and aims at
  // 0 - 1 = -1.
  EXPECT_FALSE(f.move1);
  EXPECT_FLOAT_EQ(f.targetPos, -1.0f);
  RunSeconds(0.6f);  // the step takes 0.5 s and lands exactly on the target
  EXPECT_FLOAT_EQ(X(f), -1.0f);
  EXPECT_FALSE(f.canMove);
  RunSeconds(0.6f);  // the pause of 0.5 s ends: the next step starts
  EXPECT_TRUE(f.canMove);
  // From -1 the next step goes to -2, which is still inside the lower reach of 3, so the direction
  // stays.
  EXPECT_FLOAT_EQ(f.targetPos, -2.0f);
}

TEST_F(DirectionFieldTest, SwipeMovingSignAtTheEndOfItsTrackStaysAndUsesItselfUp) {
  DirectionField& f = Make("sign_swipe_move");
  f.pos1 = 0.5f;
  f.destructable = true;
  RunFrames(1);
  EXPECT_FLOAT_EQ(f.moveSpeed, 5.0f);  // 5 × movingStep, whatever the editor gave
  f.move1 = true;                      // a swipe right
  // A step right from 0 would end at 1, beyond pos1 of 0.5, so the target falls back to where the
  // sign stands.
  f.SwipePosCheckHor();
  EXPECT_FLOAT_EQ(f.targetPos, 0.0f);
  // With the target already reached, one frame ends the move, and as the sign is destructable that
  // also starts its removal.
  f.startMoving = true;
  RunFrames(1);
  EXPECT_FALSE(f.startMoving);
  EXPECT_EQ(X(f), 0.0f);
  EXPECT_TRUE(f.destroying);
  // The tag is dropped while the object still exists, so a search for Direction no longer finds a
  // sign that is used up.
  EXPECT_EQ(f.GetObject().tag, "Untagged");
}

TEST_F(DirectionFieldTest, UsedUpSignFadesInTheSameFramesWhateverTheGameSpeed) {
  int framesAt[2] = {0, 0};
  const float speeds[2] = {1.0f, 0.5f};
  for (int k = 0; k < 2; ++k) {
    GameSettings::gameSpeed = speeds[k];
    DirectionField& f = Make("sign_destructible");
    RunFrames(1);
    // Setting the flag by hand leaves the tag in place, so the loop can wait for the removal by
    // tag; 60 frames is its limit.
    f.destroying = true;
    while (SceneManager::Instance().FindWithTag("Direction") && framesAt[k] < 60) {
      RunFrames(1);
      ++framesAt[k];
    }
  }
  EXPECT_EQ(framesAt[0], framesAt[1]);
  // 0.2 s at 60 frames a second; single-precision steps leave a sliver of
  // alpha after the 12th, and the frame after the last step removes the sign.
  EXPECT_GE(framesAt[0], 13);
  EXPECT_LE(framesAt[0], 14);
}

TEST_F(DirectionFieldTest, PausedGameHaltsTheFade) {
  DirectionField& f = Make("sign_destructible");
  RunFrames(1);
  f.destroying = true;
  // Frames still run at time scale 0 but no game time passes, so alpha must stay at 1 although
  // destroying is set.
  Time::timeScale = 0.0f;
  RunFrames(30);
  EXPECT_FALSE(f.GetObject().IsDestroyed());
  EXPECT_EQ(f.c.a, 1.0f);
  // The scale is static, so it is set back rather than left at 0 for later tests.
  Time::timeScale = 1.0f;
}

TEST_F(DirectionFieldTest, DoubleSpeedSignLooksFastAndPassesOnePointFive) {
  DirectionField& f = Make("sign_tap");
  f.speedBoost = 2.0f;
  RunFrames(1);
  // The first frame turns the boost of 2 into 1.5 and puts cFast both on the renderer and into c,
  // so the two colours agree.
  EXPECT_EQ(f.speedBoost, 1.5f);
  EXPECT_EQ(f.GetComponent<SpriteRenderer>()->color, f.cFast);
  EXPECT_EQ(f.c, f.cFast);
}

TEST_F(DirectionFieldTest, StickySignPointingLeftOrDownIsMirrored) {
  struct Case {
    DirectionField::Direction d;
    float scaleY;
  } cases[] = {{DirectionField::Direction::Left, -1.0f},
               {DirectionField::Direction::Down, -1.0f},
               {DirectionField::Direction::Up, 1.0f}};
  // The template is the same for the three cases, so Up staying at 1 shows that the direction
  // decides the mirroring, not the sticky flag alone.
  for (const Case& c : cases) {
    DirectionField& f = Make("sign_sticky");
    f.direction = c.d;
    RunFrames(1);
    EXPECT_EQ(f.GetTransform().GetLocalScale().y, c.scaleY);
    EXPECT_EQ(f.baseField->transform.GetLocalScale().y, c.scaleY);
    // The base field is mirrored along with the sign but does not turn with its direction.
    EXPECT_EQ(f.baseField->transform.GetRotation(), 0.0f);
  }
}
