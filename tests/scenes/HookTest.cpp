/*
 * Takes the hook through its whole course: hidden objects at the start, the choice of a target,
 * the marker on it, the shot, the pull and the return on arrival. A target has to be marked before
 * a tap can shoot, so the tests launch and run frames first and tap afterwards. State is read both
 * from the player's hook and from the LineMovement on its flying head, which reports when the
 * target is reached.
 */
#include "PlayerSceneSupport.h"
#include "level/GrappleHookTarget.h"
#include "level/LineMovement.h"
#include "platform/core/Scene.h"

namespace {
}  // namespace

// The hook on a level with a hook item; the character starts carrying it, at rest below the item.
class PlayerHook : public PlayerScene {
 protected:
  // The level's sign is only untagged, not removed, so it remains in the scene and a test can tag
  // it again to make it a candidate.
  Player* Start() {
    Load("HookLevel");
    RunFrames(1);
    Player* p = PlayerNamed();
    // Clear the level of its own sign so that each test sets its candidates.
    if (Object* sign = SceneManager::Instance().FindWithTag("Direction")) sign->tag = "Untagged";
    return p;
  }
  Object& Put(const std::string& templ, Vec3 at) {
    return SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
  }
  Object* Marker(Player& p) { return p.hook.grappleHookTarget.Get(); }
  Object* Head(Player& p) { return p.hook.lineMovement.Get(); }
};

TEST_F(PlayerHook, SetUpMakesTheHookObjectsHidden) {
  Player* p = Start();
  ASSERT_TRUE(p->hook.rope && p->hook.lineMovement && p->hook.grappleHookTarget && p->hook.hookPS);
  EXPECT_FALSE(p->hook.rope->ActiveSelf());
  EXPECT_FALSE(Head(*p)->ActiveSelf());
  EXPECT_FALSE(Marker(*p)->ActiveSelf());
  EXPECT_EQ(p->hook.lineMovementScript, Head(*p)->GetComponent<LineMovement>());
}

// With otherTempl null there is no second candidate, and other is ignored.
struct AimCase {
  const char* name;
  Vec3 sign;   // where a sign stands; the character is at (0, 0, 0)
  Vec3 other;  // a second candidate
  const char* otherTempl;
  const char* expected;  // "sign", "other" or "none"
};

class PlayerHookAim : public PlayerHook, public ::testing::WithParamInterface<AimCase> {};

TEST_P(PlayerHookAim, FindsTheNearestVisibleCandidateWithinReach) {
  const AimCase& c = GetParam();
  Player* p = Start();
  p->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  // The level's sides lie on a layer the hook does not look at.
  for (const char* side : {"TopSide", "BottomSide"}) SceneManager::Instance().FindWithTag(side)->layer = 1;
  // Read as a bit mask, 1 selects layer 0 and leaves out the sides, just moved to layer 1.
  p->hook.objectDetection = 1;
  Object& sign = Put("sign_tap", c.sign);
  Object* other = c.otherTempl ? &Put(c.otherTempl, c.other) : nullptr;
  RunFrames(1);  // the shapes join the physics world
  Object* found = p->hook.FindClosestEnemy(0.0f, 10.0f);
  std::string expected = c.expected;
  if (expected == "none") {
    EXPECT_TRUE(p->hook.notFound);
    // A failed search returns the character itself and not null, so callers have to look at
    // notFound.
    EXPECT_EQ(found, &p->GetObject());
  } else {
    EXPECT_FALSE(p->hook.notFound);
    EXPECT_EQ(found, expected == "sign" ? &sign : other);
  }
}

// Distance is measured in three dimensions and the limit of 10 is included. A sign at (0, 9.9, 1)
// is about 9.95 away and is found, while at depth 2 the root of 98.01 + 4 gives 10.1 and it is
// missed. At equal distance, as with y = 3 and y = -3, the sign wins over the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerHookAim,
    ::testing::Values(AimCase{"Reach9_9", {0, 9.9f, 1}, {}, nullptr, "sign"},
                      AimCase{"Reach10_5", {0, 10.5f, 0}, {}, nullptr, "none"},
                      AimCase{"ExactlyTen", {0, 10.0f, 0}, {}, nullptr, "sign"},
                      AimCase{"DepthCounts", {0, 9.9f, 2}, {}, nullptr, "none"},
                      AimCase{"TieKeepsTheSign", {0, 3, 1}, {0, -3, 1}, "spintop_slow", "sign"},
                      AimCase{"NearerTopWins", {0, 3, 1}, {2, 0, 1}, "spintop_slow", "other"},
                      AimCase{"TieTopBeforeTeleporter", {0, 8, 1}, {-3, 0, 1}, "teleporter", "other"},
                      AimCase{"ObstacleBlocksTheView", {0, 3, 1}, {0, 1.5f, 1}, "obstacle_block", "none"}),
    [](const ::testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerHook, AimShootAndPullTowardsTheSign) {
  Player* p = Start();
  Object* sign = nullptr;  // the level's own sign, set aside by Start
  for (auto& o : SceneManager::Instance().Active().Objects())
    if (o->GetComponent<DirectionField>()) sign = o.get();
  // Tagged again before the launch, so that the search can find it.
  sign->tag = "Direction";
  p->hook.grapplingHook = true;
  p->GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
  Launch(*p);
  RunFrames(2);
  ASSERT_FALSE(p->hook.notFound);
  ASSERT_TRUE(Marker(*p)->ActiveSelf());
  Vec3 s = sign->transform.GetPosition();
  // The marker stands at the sign's x and y but one unit lower in z.
  EXPECT_EQ(Marker(*p)->transform.GetPosition(), (Vec3{s.x, s.y, s.z - 1.0f}));
  Tap(540.0f, kTapY);
  RunFrames(1);
  ASSERT_TRUE(p->hook.shotGrapplingHook);
  // While the hook is in the air the character travels at half speed; the full speed returns with
  // the pull.
  EXPECT_FLOAT_EQ(p->speed, p->normalSpeed * 0.5f);
  EXPECT_TRUE(Head(*p)->ActiveSelf());
  EXPECT_TRUE(p->hook.rope->ActiveSelf());
  EXPECT_FALSE(Marker(*p)->ActiveSelf());
  auto* head = Head(*p)->GetComponent<LineMovement>();
  // The limit of 120 frames, two seconds, keeps a hook that never arrives from hanging the test.
  for (int i = 0; i < 120 && !head->reachedTarget; ++i) RunFrames(1);
  ASSERT_TRUE(head->reachedTarget);
  // The character gets one more frame to answer the head's arrival by changing to free travel.
  RunFrames(1);
  EXPECT_EQ(p->direction, Player::Direction::Free);
  EXPECT_FLOAT_EQ(p->speed, p->normalSpeed * p->speedBoost);
  for (int i = 0; i < 120 && !p->touchField; ++i) RunFrames(1);
  ASSERT_TRUE(p->touchField);  // arrived: the hook comes back
  EXPECT_FALSE(p->hook.shotGrapplingHook);
  EXPECT_FALSE(Head(*p)->ActiveSelf());
}

TEST_F(PlayerHook, BelowTheFloorTheMarkerHidesAndTapsDoNotShoot) {
  Player* p = Start();
  Put("sign_tap", {0.0f, 1.0f, 1.0f});
  p->hook.grapplingHook = true;
  // From here the sign is about 5.2 units away, well within a reach of 10, so it is not the
  // distance that keeps the marker hidden.
  p->GetTransform().SetPosition({1.5f, -3.9f, 0.0f});
  Launch(*p);
  RunFrames(1);
  Tap(540.0f, kTapY);
  RunFrames(1);
  EXPECT_FALSE(Marker(*p)->ActiveSelf());
  EXPECT_FALSE(p->hook.shotGrapplingHook);
}

TEST_F(PlayerHook, ARemovedTargetLeavesTheHookFlyingWithoutACrash) {
  Player* p = Start();
  Object& sign = Put("sign_destructible", {0.0f, 3.0f, 1.0f});
  p->hook.grapplingHook = true;
  p->GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
  Launch(*p);
  RunFrames(2);
  Tap(540.0f, kTapY);
  RunFrames(1);
  ASSERT_TRUE(p->hook.shotGrapplingHook);
  // The sign goes while the head is on its way, so the hook has to drop its link and must not
  // report an arrival.
  SceneManager::Instance().Active().Destroy(sign);
  RunFrames(30);
  // The sign no longer exists here, so only its address is used.
  EXPECT_FALSE(p->hook.closestObject.Is(&sign));
  EXPECT_FALSE(Head(*p)->GetComponent<LineMovement>()->reachedTarget);
}

TEST_F(PlayerHook, TheRecordedRunPicksUpShootsAndArrives) {
  // Loaded directly and not through Start, because the recorded shot needs the level's own sign
  // with its tag.
  Load("HookLevel");
  PlayInput("HookLevel.input");
  RunFrames(40);
  Player* p = PlayerNamed();
  ASSERT_TRUE(p->hook.grapplingHook);
  bool shot = false, pulled = false;
  for (int i = 0; i < 120 && !p->touchField; ++i) {
    RunFrames(1);
    // Both states last for only part of the run, so they are collected frame by frame; after the
    // arrival they could no longer be read.
    shot = shot || p->hook.shotGrapplingHook;
    pulled = pulled || p->hook.isGrapplingMovement;
  }
  EXPECT_TRUE(shot);
  EXPECT_TRUE(pulled);
  EXPECT_TRUE(p->touchField);
  EXPECT_NEAR(Pos(*p).x, 1.5f, 0.6f);
}
