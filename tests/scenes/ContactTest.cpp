/*
 * Sends a running character into jellies, the finish, hazards, barriers, a key and water, and
 * reads the state that each contact leaves behind. Put places an element in the path, Launch
 * starts the travel, and RunUntil steps frames until the effect shows, so a wait needs no exact
 * frame count. Where a contact only matters on the way back, the test turns the character round by
 * writing its direction.
 */
#include "PlayerSceneSupport.h"
#include "level/BarrierControl.h"
#include "level/Enemy.h"
#include "level/Jelly.h"
#include "level/Orb.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {
}  // namespace

// The character's contacts on a bare level: each test puts the elements it needs in the way.
class PlayerContacts : public PlayerScene {
 protected:
  Player* Start(const std::string& level = "ContactLevel") {
    Load(level);
    RunFrames(1);
    return PlayerNamed();
  }
  // The new object lives in the active scene, so the reference must not be used once the object
  // has been destroyed there; a test that may outlast its element holds an ObjectLink instead.
  Object& Put(const std::string& templ, Vec3 at) {
    return SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
  }
  // Runs until `done` holds or `seconds` pass; false on the time-out.
  template <class F>
  bool RunUntil(F done, float seconds = 3.0f) {
    // Time is counted in frames of 1/60 s, so the default of 3 s allows 180 frames. The condition
    // is asked before each frame, and one that already holds runs none.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (done()) return true;
      RunFrames(1);
    }
    // The loop ends on a frame whose result has not been asked yet.
    return done();
  }
  static void Drag() {
    Touch(InputEventKind::Down, 0, 540.0f, kDragY);
    Touch(InputEventKind::Up, 0, 540.0f, kDragY);
  }
};

// The jelly turns the upward travel down, and the character comes back to the side it started
// from. There it must be reset completely, facing up with rotation 0 and no longer started, or the
// second launch would not begin like the first.
TEST_F(PlayerContacts, BouncedBackToTheStartItRestsAndCanBeRelaunched) {
  Player* p = Start();
  Jelly* jelly = Put("jelly", {0.0f, -2.5f, 1.0f}).GetComponent<Jelly>();
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return p->direction == Player::Direction::Down; }));
  EXPECT_TRUE(jelly->isWobbling);
  ASSERT_TRUE(RunUntil([&] { return !p->isMoving; }));
  EXPECT_TRUE(p->reachedSide);
  EXPECT_FALSE(p->started);
  EXPECT_EQ(p->direction, Player::Direction::Up);
  EXPECT_EQ(p->CurrentRotation(), 0.0f);
  Drag();
  RunFrames(2);
  EXPECT_TRUE(p->isMoving);
  EXPECT_FALSE(p->reachedSide);
}

// Counted from the finish, the repeated contact comes at 1.0 s and the checks at 1.9 s and 2.05 s.
// If that contact restarted the two seconds, the level would change at 3.0 s and the last check
// would fail.
TEST_F(PlayerContacts, TheFinishShowsOnceAndTheNextLevelFollowsTwoSecondsLater) {
  Player* p = Start();
  p->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return p->finishPlayer; }));
  EXPECT_TRUE(Find("FinishText")->ActiveSelf());
  RunSeconds(1.0f);
  Collision again;
  again.other = SceneManager::Instance().FindWithTag("TopSide");
  p->OnCollisionEnter(again);  // already at the side: no new schedule
  RunSeconds(0.9f);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "ContactLevel");
  RunSeconds(0.15f);
  EXPECT_NE(SceneManager::Instance().ActiveName(), "ContactLevel");
}

TEST_F(PlayerContacts, TheCoopLevelEndsOnlyWhenBothHaveArrived) {
  // The mode is set before the load so that the level already starts in it.
  GameSettings::coopMode = true;
  Load("PlayerCoopLevel");
  RunFrames(1);
  Player* p1 = PlayerNamed("Player");
  Player* p2 = PlayerNamed("Player2");
  p1->GetTransform().SetPosition({-1.0f, 3.5f, 0.0f});
  Launch(*p1);
  ASSERT_TRUE(RunUntil([&] { return p1->finishPlayer; }));
  // A few spare frames give a schedule made too early the time to show.
  RunFrames(5);
  EXPECT_FALSE(p1->IsInvoking("NextLevel"));
  EXPECT_FALSE(p1->isFinished);
  p2->GetTransform().SetPosition({1.0f, -3.5f, 0.0f});
  Launch(*p2);
  ASSERT_TRUE(RunUntil([&] { return p2->finishPlayer; }));
  RunFrames(1);
  // Player 1 arrived first, yet its finished state and its schedule appear only after player 2 is
  // in.
  EXPECT_TRUE(p1->isFinished);
  EXPECT_TRUE(p1->IsInvoking("NextLevel"));
}

struct HazardCase {
  const char* templ;
  bool shield;
  bool enlarged;
  float scale;  // the hazard's local scale x
  bool loses;
};

class PlayerHazards : public PlayerContacts, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(PlayerHazards, TheShieldAndTheEnlargedSizeKnockOnlyEnemiesAway) {
  const HazardCase& c = GetParam();
  Player* p = Start();
  Object& hazard = Put(c.templ, {0.0f, -3.0f, 1.0f});
  hazard.transform.SetLocalScale({c.scale, c.scale, 1.0f});
  // A still enemy stays at x = 0, in the character's path; a hazard without an Enemy component
  // needs nothing.
  if (auto* e = hazard.GetComponent<Enemy>()) e->motion.moveSpeed = 0.0f;
  GameSettings::shield = c.shield;
  p->isIncreasing = c.enlarged;
  p->reachedMaximum = true;  // keep the size where it is
  // The link reads as empty once the hazard is gone, where the plain reference would dangle.
  ObjectLink link(&hazard);
  bool knocked = false;  // a knocked enemy flies off and goes: watch it while it lasts
  Launch(*p);
  for (int i = 0; i < 30; ++i) {  // less than the 0.6 s before a loss reloads
    RunFrames(1);
    if (Object* o = link.Get())
      if (auto* e = o->GetComponent<Enemy>()) knocked = knocked || e->hit;
  }
  EXPECT_EQ(p->isDead, c.loses);
  // An enemy is knocked away exactly when the character survives it; an obstacle is not knocked in
  // either outcome.
  EXPECT_EQ(knocked, std::string(c.templ) == "enemy" && !c.loses);
}

// The shield beats even the enemy of scale 1.2. The enlarged size beats one of scale 1.0 but loses
// to one of 1.2, and the obstacle kills in spite of the shield.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerHazards,
                         ::testing::Values(HazardCase{"enemy", true, false, 1.2f, false},
                                           HazardCase{"enemy", false, true, 1.0f, false},
                                           HazardCase{"enemy", false, true, 1.2f, true},
                                           HazardCase{"enemy", false, false, 1.0f, true},
                                           HazardCase{"obstacle_block", true, false, 1.0f, true}));

TEST_F(PlayerContacts, ABarrierIsHarmlessOnTheFirstPassAndDeadlyOnceArmed) {
  Player* p = Start();
  auto* barrier = Put("barrier_inactive", {0.0f, -3.0f, 1.0f}).GetComponent<BarrierControl>();
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return barrier->activated; }, 1.0f));
  EXPECT_FALSE(p->isDead);
  // Turned round as soon as the barrier is armed, the character meets the same barrier a second
  // time.
  p->direction = Player::Direction::Down;
  // Half a second is shorter than the 0.6 s between a loss and the reload, so p still points at
  // the character that died.
  RunSeconds(0.5f);
  EXPECT_TRUE(p->isDead);
}

TEST_F(PlayerContacts, APlayer2BarrierIsNeverArmedByACharacterAlone) {
  Player* p = Start();
  auto* barrier = Put("barrier_p2", {0.0f, -3.0f, 1.0f}).GetComponent<BarrierControl>();
  // Cleared by hand, so that a pass which armed the barrier would show as a change.
  barrier->activated = false;
  Launch(*p);
  RunSeconds(0.8f);
  p->direction = Player::Direction::Down;
  RunSeconds(0.5f);
  EXPECT_FALSE(barrier->activated);
  EXPECT_FALSE(p->isDead);
}

TEST_F(PlayerContacts, AKeyOfPlayer2IsDimmedWhilePlayer1OverlapsIt) {
  Player* p = Start();
  Object& key = Put("key_p2", {0.0f, -3.0f, 1.0f});
  auto* look = key.GetComponent<SpriteRenderer>();
  Launch(*p);
  RunFrames(1);
  // Read before the overlap, as this is the alpha that the key must return to.
  float own = key.GetComponent<Orb>()->alpha;
  // The first wait sees the key dimmed on contact, the second sees the dimming end. The exact
  // comparison relies on the alpha being set to 0.4 outright, not faded towards it.
  ASSERT_TRUE(RunUntil([&] { return look->color.a == 0.4f; }, 1.0f));
  ASSERT_TRUE(RunUntil([&] { return look->color.a != 0.4f; }, 1.0f));
  EXPECT_EQ(look->color.a, own);
  EXPECT_EQ(key.tag, "KeyP2");  // not taken
}

// Two touching areas count as one stretch of water; the fast one's speed stays after it.
TEST_F(PlayerContacts, WaterCountsOverlappingAreasAndFastWaterKeepsItsSpeed) {
  Player* p = Start("ContactWaterLevel");
  ASSERT_TRUE(p->bubblePS);
  ParticleSystem* trail = p->bubblePS->GetComponentInChildren<ParticleSystem>();
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return p->waterCount == 2; }));
  // Leaving one area while still inside the other takes the count from 2 to 1. Swimming, sound and
  // bubbles depend on the count being above 0, so they must all go on here and stop together
  // further down.
  ASSERT_TRUE(RunUntil([&] { return p->waterCount == 1; }));
  EXPECT_TRUE(p->isFreeMovement);
  EXPECT_TRUE(p->sounds.Source(SoundBank::Bubble)->IsPlaying());
  EXPECT_TRUE(trail->IsEmitting());
  ASSERT_TRUE(RunUntil([&] { return p->speedBoost == 1.5f; }));
  EXPECT_EQ(p->speed, p->normalSpeed * 1.5f);
  ASSERT_TRUE(RunUntil([&] { return p->waterCount == 0; }));
  EXPECT_FALSE(p->isFreeMovement);
  EXPECT_FALSE(p->sounds.Source(SoundBank::Bubble)->IsPlaying());
  EXPECT_FALSE(trail->IsEmitting());
  EXPECT_EQ(p->speed, p->normalSpeed * 1.5f);
}

// directionFree points against the travel: with y = -1 the character moves up, and after the
// bounce y = +1 means down. The last check confirms this from the position, which must fall over
// two frames.
TEST_F(PlayerContacts, AHeadOnJellyBounceReversesFreeTravelAndItsFacing) {
  Player* p = Start();
  Put("jelly", {0.0f, -2.5f, 1.0f});
  p->direction = Player::Direction::Free;
  p->directionFree = {0.0f, -1.0f, 0.0f};  // travelling up
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return p->directionFree.y > 0.0f; }, 1.0f));
  EXPECT_NEAR(p->directionFree.x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p->directionFree.y, 1.0f);
  EXPECT_EQ(p->directionAngle, 0.0f);
  float y = Pos(*p).y;
  RunFrames(2);
  EXPECT_LT(Pos(*p).y, y);
}

TEST_F(PlayerContacts, SwimmingAfterAUsedUpSignHasGoneTakesNoBoostFromIt) {
  Player* p = Start("ContactWaterLevel");
  Object& sign = Put("sign_destructible", {0.0f, -4.1f, 1.0f});
  RunFrames(2);
  // The rest of the test depends on the character already standing on the sign before it is used
  // up.
  ASSERT_TRUE(p->fieldObject.Is(&sign));
  p->ChangeDirection(Player::Direction::Up);  // uses the sign up
  // A boost of 1.5 is planted so that a leftover would show; the swipe in the water has to bring
  // it back to 1.0.
  p->speedBoost = 1.5f;
  RunSeconds(0.3f);
  EXPECT_FALSE(p->fieldObject);
  Launch(*p);
  ASSERT_TRUE(RunUntil([&] { return p->isFreeMovement; }));
  // A swipe of 160 pixels to the right, with a frame between press and move so that the two are
  // handled apart.
  Touch(InputEventKind::Down, 0, 540.0f, 600.0f);
  RunFrames(1);
  Touch(InputEventKind::Move, 0, 700.0f, 600.0f);
  RunFrames(1);
  EXPECT_EQ(p->direction, Player::Direction::Right);
  EXPECT_EQ(p->speedBoost, 1.0f);
  EXPECT_EQ(p->speed, p->normalSpeed);
}

TEST_F(PlayerContacts, TheRecordedSwimTurnsBySwipesAndLeavesTheFastWaterFast) {
  Player* p = Start("ContactWaterLevel");
  PlayInput("ContactWaterLevel.input");
  // The counts run from the start of the playback: the turn right is read at frame 45 and the turn
  // up at frame 60. If the recording is retimed, they must change with it.
  RunFrames(45);
  EXPECT_TRUE(p->isFreeMovement);
  EXPECT_EQ(p->direction, Player::Direction::Right);
  RunFrames(15);
  EXPECT_EQ(p->direction, Player::Direction::Up);
  ASSERT_TRUE(RunUntil([&] { return p->finishPlayer; }));
  EXPECT_EQ(p->waterCount, 0);
  EXPECT_EQ(p->speedBoost, 1.5f);
  EXPECT_GT(Pos(*p).x, 0.3f);  // where the swipe up caught it
}
