/*
 * Steps enemies through a scene by hand and compares their position, tint and shadow with worked
 * values. An enemy's movement is chosen by its direction and motion fields, which the tests set
 * before the first step, since set-up happens there and records the normal speed. Two ways of
 * leaving are covered: being knocked away, which follows the game speed, and fading, which does
 * not. Removal is checked by the name Foe, because a reference to an enemy is dead once it has
 * been removed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ElementFixture.h"
#include "level/Enemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

class EnemyTest : public ElementFixture {
 protected:
  Enemy& MakeEnemy(Vec3 at, float pos1 = 0.0f, float pos2 = 0.0f) {
    Enemy& e = Make<Enemy>("enemy", at);
    e.motion.pos1 = pos1;
    e.motion.pos2 = pos2;
    e.GetObject().name = "Foe";
    return e;
  }
  static Object& Character(const char* name, Vec3 at) {
    Object& o = SceneManager::Instance().Active().CreateObject(name);
    o.tag = "Player";
    o.transform.SetPosition(at);
    return o;
  }
};

TEST_F(EnemyTest, TrackEnemyHeadsForTheLowerEndFirstAndSitsAtDepthMinusTwo) {
  struct Case {
    Enemy::Direction direction;
    float pos1, pos2;
    float firstMove;  // along the axis, after one frame of 0.1 s at moveSpeed 2
  } cases[] = {{Enemy::Direction::Horizontal, 0, 0, 0.0f},
               {Enemy::Direction::Horizontal, 1, 1, -0.2f},
               {Enemy::Direction::Vertical, 1, 1, -0.2f}};
  for (const Case& c : cases) {
    Enemy& e = MakeEnemy({0.5f, 0.5f, 3}, c.pos1, c.pos2);
    e.direction = c.direction;
    e.motion.moveSpeed = 2.0f;
    bool vertical = c.direction == Enemy::Direction::Vertical;
    auto axis = [&] { return vertical ? Pos(e).y : Pos(e).x; };
    Step(0.1f);
    EXPECT_NEAR(axis() - 0.5f, c.firstMove, 1e-5f);
    EXPECT_EQ(Pos(e).z, -2.0f);
    EXPECT_EQ(e.normalSpeed, 2.0f);
    float lowest = axis(), highest = axis();
    // 30 more frames at 0.2 a frame cover 6 units, more than the 4 units there and back on a track
    // of one unit each way, so both ends are met.
    for (int i = 0; i < 30; ++i) {
      Step(0.1f);
      lowest = std::min(lowest, axis());
      highest = std::max(highest, axis());
    }
    EXPECT_FLOAT_EQ(lowest, 0.5f - c.pos2);
    EXPECT_FLOAT_EQ(highest, 0.5f + c.pos1);
    e.GetObject().GetScene().Destroy(e.GetObject());
  }
}

TEST_F(EnemyTest, CirclingEnemyKeepsItsRadiusAndItsDepth) {
  Enemy& e = MakeEnemy({0, 1.5f, 3});
  e.direction = Enemy::Direction::Rotation;
  e.targetPosition = {"Centre", Find("Centre")};
  e.motion.moveSpeed = 60.0f;
  Step(0.25f, 6);  // 90° of orbit
  EXPECT_NEAR(Pos(e).x, -1.5f, 1e-4f);
  EXPECT_NEAR(Pos(e).y, 0.0f, 1e-4f);
  EXPECT_EQ(Pos(e).z, 3.0f);
}

TEST_F(EnemyTest, KnockedAwayEnemyFliesFromTheFirstCharacterAtSixtyUnitsPerScaledSecond) {
  GameSettings::sfxValue = 70.0f;
  Character("Player", {-1, 0, -2});
  Character("Player2", {0, 1, -2});  // the one that hit it: the flight still leads away from the first
  for (float gameSpeed : {1.0f, 0.5f}) {
    GameSettings::gameSpeed = gameSpeed;
    Enemy& e = MakeEnemy({0, 0, -2});
    Step(0.01f);
    ASSERT_NE(e._shadow, nullptr);
    Object* shadow = e._shadow;
    shadow->name = "FoeShadow";
    e.SetDespawn();
    EXPECT_TRUE(e.hit);
    // From (-1, 0) to (0, 0) gives (1, 0); a flight away from Player2 would have pointed down.
    EXPECT_EQ(e.dir, (Vec3{1, 0, 0}));
    EXPECT_EQ(e.sourceHit->PlayCount(), 1);
    EXPECT_FLOAT_EQ(e.sourceHit->volume, 0.7f);
    EXPECT_FALSE(e.GetComponent<Collider>()->Enabled());
    Step(0.01f);
    EXPECT_TRUE(Gone("FoeShadow"));
    // 60 units × 0.01 s gives 0.6 at full speed and 0.3 at half.
    EXPECT_NEAR(Pos(e).x, 0.6f * gameSpeed, 1e-5f);
    EXPECT_EQ(Pos(e).y, 0.0f);
    int frames = 0;
    while (!Gone("Foe") && frames < 200) {
      Step(0.01f);
      ++frames;
    }
    EXPECT_TRUE(Gone("Foe")) << "removed once off screen";
  }
}

TEST_F(EnemyTest, DespawnFadesOnThePlainClock) {
  for (float gameSpeed : {1.0f, 0.5f}) {
    GameSettings::gameSpeed = gameSpeed;
    Enemy& e = MakeEnemy({0, 0, -2});
    Step(0.05f);
    e.despawn = true;
    Step(0.05f, 3);
    ASSERT_FALSE(Gone("Foe"));
    // Three frames of 0.05 s take alpha from 1 to 0.25, or 5 per second, so the fourth brings it
    // to 0 and the enemy is removed, at either game speed.
    EXPECT_NEAR(Tint(e).a, 0.25f, 1e-5f);
    Step(0.05f);
    EXPECT_TRUE(Gone("Foe")) << "gameSpeed " << gameSpeed;
  }
}

TEST_F(EnemyTest, ShadowFollowsAMovingEnemyAndOnlyWhileShadowsAreOn) {
  Enemy& e = MakeEnemy({0, 0, -2}, 2, 2);
  Step(0.1f, 4);
  ASSERT_NE(e._shadow, nullptr);
  Vec3 s = e._shadow->transform.GetPosition();
  EXPECT_NEAR(s.x, Pos(e).x - 0.02f, 1e-5f);
  EXPECT_NEAR(s.y, Pos(e).y - 0.02f, 1e-5f);
  EXPECT_EQ(s.z, 10.0f);

  GameSettings::shadow = false;
  // Shadows are off before this enemy is made, so the check is about never getting one, not about
  // losing one.
  Enemy& plain = MakeEnemy({1, 1, -2});
  Step(0.1f);
  EXPECT_EQ(plain._shadow, nullptr);
}
