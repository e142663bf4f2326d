/*
 * Exercises an orb's tint, fade, pulse and four kinds of movement. Movement fields are set on a
 * fresh copy before its first step. Dimming a key changes the sprite's tint but not the stored
 * alpha. Destroy removes the tag at once, while the object itself stays for some frames to fade
 * and grow, so lookups by tag and by name give different answers in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ElementFixture.h"
#include "level/Orb.h"

class OrbTest : public ElementFixture {};

TEST_F(OrbTest, InactiveOrbShowsFaintInItsRingUntilTheCharacterHasPassedThrough) {
  Orb& orb = Make<Orb>("orb_inactive");
  Object* ring = orb.GetObject().FindChild("Ring");
  ASSERT_NE(ring, nullptr);
  // Read before the first step, because set-up replaces an inactive orb's tint with the faint
  // white one and keeps the original in color.
  Color own = Tint(orb);
  Step(0.02f);
  EXPECT_EQ(Tint(orb), (Color{1, 1, 1, 0.2f}));
  EXPECT_EQ(orb.color, own);
  EXPECT_FALSE(orb.isActive);
  EXPECT_TRUE(ring->GetComponent<SpriteRenderer>()->enabled);
  orb.IsActive();
  EXPECT_TRUE(orb.isActive);
  // The colour is back at once, but the ring is checked after another step, which hides it.
  EXPECT_EQ(Tint(orb), own);
  Step(0.02f);
  EXPECT_FALSE(ring->GetComponent<SpriteRenderer>()->enabled);
}

TEST_F(OrbTest, DimmedKeyStaysDimWhilePulsingAndMovingAndGetsItsAlphaBack) {
  Orb& key = Make<Orb>("key_p2");
  key.motion.moveSpeed = 1.0f;
  key.motion.pos1 = key.motion.pos2 = 1.0f;
  Step(0.02f);
  key.ShowAlpha(0.4f);  // player 1 overlaps player 2's key
  Step(0.02f, 30);
  EXPECT_FLOAT_EQ(Tint(key).a, 0.4f);
  EXPECT_EQ(key.GetObject().tag, "KeyP2");
  // alpha still holds the undimmed value, so passing it back restores the tint.
  key.ShowAlpha(key.alpha);  // player 1 leaves
  EXPECT_FLOAT_EQ(Tint(key).a, 1.0f);
}

TEST_F(OrbTest, CollectedOrbFadesOnScaledTimeGrowingAndIsRemoved) {
  // 10 alpha units per scaled second from 1: at dt 0.05 it is transparent
  // after 2 frames at full speed, 4 in slow motion, and removed on the next.
  struct Case {
    float gameSpeed;
    int removedOnFrame;
  } cases[] = {{1.0f, 3}, {0.5f, 5}};
  for (const Case& c : cases) {
    GameSettings::gameSpeed = c.gameSpeed;
    Orb& orb = Make<Orb>("orb", {1, 1, 1});
    orb.increaseSpeed = 0.0f;
    orb.GetObject().name = "Collected";
    Step(0.05f);
    orb.Destroy();
    EXPECT_EQ(orb.GetObject().tag, "Untagged");
    EXPECT_EQ(SceneManager::Instance().FindWithTag("Key"), nullptr);
    int frames = 0;
    float scale = orb.GetTransform().GetLocalScale().x;
    while (!Gone("Collected") && frames < 20) {
      float before = scale;
      Step(0.05f);
      ++frames;
      // orb refers to a removed object from here on, so the loop leaves before reading it.
      if (Gone("Collected")) break;
      scale = orb.GetTransform().GetLocalScale().x;
      // 0.4 scale units per scaled second: 0.02 a frame at full speed, 0.01 at half.
      EXPECT_NEAR(scale - before, 0.4f * 0.05f * c.gameSpeed, 1e-5f);
      EXPECT_FLOAT_EQ(Tint(orb).a, orb.alpha);
    }
    EXPECT_EQ(frames, c.removedOnFrame) << "gameSpeed " << c.gameSpeed;
  }
}

TEST_F(OrbTest, PulseTurnsAtItsWorldScaleLimits) {
  Orb& orb = Make<Orb>("orb");
  orb.minSize = 0.9f;
  orb.maxSize = 1.1f;
  orb.increaseSpeed = 1.0f;
  float lowest = 1.0f, highest = 1.0f;
  // 0.6 units of travel is twice the 0.3 needed to visit both limits from 1, whichever comes
  // first.
  for (int i = 0; i < 60; ++i) {
    Step(0.01f);
    float s = orb.GetTransform().GetLocalScale().x;
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
    EXPECT_EQ(orb.GetTransform().GetLocalScale().y, s);
  }
  // It turns on the frame that reaches a limit, so it overshoots by at most one step.
  EXPECT_NEAR(highest, 1.1f, 0.011f);
  EXPECT_NEAR(lowest, 0.9f, 0.011f);

  Orb& still = Make<Orb>("orb");
  still.increaseSpeed = 0.0f;
  Step(0.01f, 30);
  EXPECT_EQ(still.GetTransform().GetLocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(OrbTest, RightFlagPicksTheUpperEndFirstAndTheTrackEndsHold) {
  struct Case {
    Orb::Direction direction;
    bool right;
    float firstSense;
  } cases[] = {{Orb::Direction::Horizontal, true, 1.0f},
               {Orb::Direction::Horizontal, false, -1.0f},
               {Orb::Direction::Vertical, true, 1.0f},
               {Orb::Direction::Vertical, false, -1.0f}};
  for (const Case& c : cases) {
    Orb& orb = Make<Orb>("orb", {0.5f, 0.5f, 1});
    orb.direction = c.direction;
    orb.right = c.right;
    orb.motion.moveSpeed = 2.0f;
    // Unequal ends keep the two from being mixed up: from 0.5 the track runs up by pos1 to 1.5 and
    // down by pos2 to 0.
    orb.motion.pos1 = 1.0f;
    orb.motion.pos2 = 0.5f;
    bool vertical = c.direction == Orb::Direction::Vertical;
    auto axis = [&] { return vertical ? Pos(orb).y : Pos(orb).x; };
    Step(0.05f);
    EXPECT_GT((axis() - 0.5f) * c.firstSense, 0.0f) << "right=" << c.right << " vertical=" << vertical;
    float lowest = axis(), highest = axis();
    for (int i = 0; i < 80; ++i) {
      Step(0.05f);
      lowest = std::min(lowest, axis());
      highest = std::max(highest, axis());
    }
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_FLOAT_EQ(highest, 1.5f);
    EXPECT_FLOAT_EQ(vertical ? Pos(orb).x : Pos(orb).y, 0.5f);
    orb.GetObject().GetScene().Destroy(orb.GetObject());
  }
}

TEST_F(OrbTest, OrbitKeepsItsDistanceAndFollowSitsAtItsOffset) {
  Orb& orbit = Make<Orb>("orb", {2, 0, 1});
  orbit.direction = Orb::Direction::Rotation;
  orbit.pos = {"Centre", Find("Centre")};
  orbit.motion.moveSpeed = 90.0f;  // degrees per second
  Step(0.5f / 3.0f, 3);     // 45° of orbit, anticlockwise
  // 2 × cos 45° = 1.41421, so the radius of 2 is kept.
  EXPECT_NEAR(Pos(orbit).x, 1.41421f, 1e-4f);
  EXPECT_NEAR(Pos(orbit).y, 1.41421f, 1e-4f);
  EXPECT_NEAR(orbit.GetTransform().GetRotation(), 90.0f, 1e-3f);  // turned once more by the orbit

  Object& leader = Copy("orb", {-1, -1, 1});
  leader.GetComponent<Orb>()->direction = Orb::Direction::Horizontal;
  leader.GetComponent<Orb>()->motion.moveSpeed = 1.0f;
  leader.GetComponent<Orb>()->motion.pos1 = 5.0f;
  Orb& follower = Make<Orb>("orb", {-0.5f, -2, 3});
  follower.direction = Orb::Direction::Follow;
  follower.pos = {"Orb", &leader};
  // The follower keeps the offset it started with, (-0.5, -2) - (-1, -1) = (0.5, -1), while the
  // leader moves, and its depth stays its own.
  Step(0.1f, 5);
  EXPECT_NEAR(Pos(follower).x - leader.transform.GetPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(Pos(follower).y - leader.transform.GetPosition().y, -1.0f, 1e-5f);
  EXPECT_EQ(Pos(follower).z, 3.0f);
}
