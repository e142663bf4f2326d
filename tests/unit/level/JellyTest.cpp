/*
 * Covers a jelly's wobble, its effect on an enemy that runs into it, its sound, and its picture
 * and follow placement. Setting isWobbling starts a wobble, which plays out over the frames as a
 * series of squashes on the child sprite and clears the flag itself. Contact with an enemy starts
 * a wobble too, turns the enemy round and sets its speed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ElementFixture.h"
#include "level/Enemy.h"
#include "level/Jelly.h"
#include "platform/audio/AudioSource.h"

class JellyTest : public ElementFixture {
 protected:
  // The lowest height of each squash until the wobble ends.
  static std::vector<float> SquashDepths(Jelly& jelly) {
    // The list stays empty unless isWobbling was set beforehand. A squash is recorded when the
    // height has been under 1, is back at 1 or more and the jelly is no longer shrinking; the
    // minimum and the latch are then reset for the next one. The limit of 2000 frames, 20 s, ends
    // the loop if the wobble never does.
    std::vector<float> depths;
    Transform& child = jelly.spriteObject->transform;
    float lowest = 1.0f;
    bool down = false;
    for (int i = 0; i < 2000 && jelly.isWobbling; ++i) {
      Step(0.01f);
      float h = child.GetLocalScale().y;
      if (h < lowest) lowest = h;
      if (h < 1.0f) down = true;
      if (down && !jelly.isDownscale && h >= 1.0f) {
        depths.push_back(lowest);
        lowest = 1.0f;
        down = false;
      }
    }
    return depths;
  }
};

TEST_F(JellyTest, FirstWobbleSquashesFiveTimesALaterOneFour) {
  Jelly& jelly = Make<Jelly>("jelly");
  Step(0.01f);
  EXPECT_EQ(jelly.minSize, 0.5f);
  EXPECT_EQ(jelly.wobbleAmount, 5);  // the rest values, not the field default of 10
  jelly.isWobbling = true;
  std::vector<float> first = SquashDepths(jelly);
  ASSERT_EQ(first.size(), 5u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(first[i], 0.5f + 0.1f * i) << "squash " << i;
  EXPECT_FALSE(jelly.isWobbling);
  EXPECT_FALSE(jelly.isDownscale);

  Step(0.01f);
  jelly.isWobbling = true;
  std::vector<float> later = SquashDepths(jelly);
  ASSERT_EQ(later.size(), 4u);
  for (size_t i = 0; i < later.size(); ++i) EXPECT_FLOAT_EQ(later[i], 0.6f + 0.1f * i) << "squash " << i;
  EXPECT_EQ(jelly.spriteObject->transform.GetLocalScale(), (Vec3{1, 1, 0}));
}

TEST_F(JellyTest, EnemyRunningIntoAJellyTurnsBackAtItsNormalSpeedOrFaster) {
  for (bool fast : {false, true}) {
    Jelly& jelly = Make<Jelly>(fast ? "jelly_fast" : "jelly", {1.5f, 0, 1});
    Enemy& enemy = Make<Enemy>("enemy", {0, 0, -2});
    enemy.motion.move1 = true;  // towards the jelly
    enemy.motion.moveSpeed = 3.0f;
    // The far end lies at 3, well past the jelly at 1.5, so a turn before x reaches 1.5 comes from
    // the jelly and not from the track.
    enemy.motion.pos1 = 3.0f;
    Step(1.0f / 60.0f);
    enemy.motion.moveSpeed = 4.0f;  // changed since set-up: the jelly goes back to the normal speed
    for (int i = 0; i < 60 && enemy.motion.move1; ++i) Step(1.0f / 60.0f);
    EXPECT_FALSE(enemy.motion.move1) << "fast=" << fast;
    // The base is the speed of 3 recorded at set-up: the fast jelly gives 3 × 1.5 = 4.5, not 4 ×
    // 1.5 = 6.
    EXPECT_FLOAT_EQ(enemy.motion.moveSpeed, fast ? 4.5f : 3.0f);
    EXPECT_TRUE(jelly.isWobbling);
    EXPECT_LT(Pos(enemy).x, 1.5f);
    Step(1.0f / 60.0f, 5);
    EXPECT_FALSE(enemy.motion.move1) << "turned only once";
    jelly.GetObject().GetScene().Destroy(jelly.GetObject());
    enemy.GetObject().GetScene().Destroy(enemy.GetObject());
    Step(1.0f / 60.0f);
  }
}

TEST_F(JellyTest, SoundPlaysOnlyWhileOnScreenButAnOffScreenJellyStillWobbles) {
  GameSettings::sfxValue = 80.0f;
  Jelly& seen = Make<Jelly>("jelly", {0, 0, 1});
  Jelly& hidden = Make<Jelly>("jelly", {40, 0, 1});
  Step(0.01f);
  seen.PlaySound(0.7f);
  hidden.PlaySound(0.7f);
  EXPECT_EQ(seen.sourceJelly->PlayCount(), 1);
  // The requested 0.7 is scaled by the effects setting: 0.7 × 80 / 100 = 0.56.
  EXPECT_NEAR(seen.sourceJelly->volume, 0.56f, 1e-6f);
  EXPECT_EQ(hidden.sourceJelly->PlayCount(), 0);
  hidden.isWobbling = true;
  Step(0.01f, 3);
  EXPECT_LT(hidden.spriteObject->transform.GetLocalScale().y, 1.0f);

  GameSettings::sfx = false;
  seen.PlaySound(0.7f);
  EXPECT_EQ(seen.sourceJelly->volume, 0.0f);
}

TEST_F(JellyTest, FastJellyShowsItsPictureAndFollowerSitsOnItsTargetWithZeroOffsets) {
  Jelly& fast = Make<Jelly>("jelly_fast");
  Jelly& follower = Make<Jelly>("jelly", {2, 2, 4});
  follower.direction = Jelly::Direction::Follow;
  follower.pos = {"Centre", Find("Centre")};
  Step(0.01f);
  EXPECT_EQ(fast.spriteRenderer->sprite.name, "jelly_fast");
  EXPECT_EQ(Pos(follower), (Vec3{0, 0, 4}));
}
