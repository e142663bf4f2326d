/*
 * Drives the character against a spinning top and checks that it clings on contact, circles with
 * the top, lets go on a tap and copes when the top is destroyed. The tests call Start first,
 * because it loads the level and finds the top and its Spin, which the other steps use. One test
 * replays recorded input; the others place the character and hand it the collision directly.
 */
#include <cmath>

#include "PlayerSceneSupport.h"
#include "level/Spin.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "player/PlayerMath.h"

namespace {

// Angle of the character around the top, degrees anticlockwise from +x.
float AngleAround(const Player& p, const Object& top) {
  // atan2 gives -180 to 180, so a raw difference can be a full turn off: from 170 to -145 it is
  // -315, which Normalize360 has to bring back to 45.
  Vec3 d = p.GetTransform().GetPosition() - top.transform.GetPosition();
  return std::atan2(d.y, d.x) * Mathf::Rad2Deg;
}
}  // namespace

class PlayerSpinning : public PlayerScene {
 protected:
  Player* Start() {
    Load("SpinningLevel");
    RunFrames(1);
    top = SceneManager::Instance().FindWithTag("Spintop");
    spin = top->GetComponent<Spin>();
    return PlayerNamed();
  }
  // Clings at once from straight above (the top's own angle is left alone).
  void ClingFromAbove(Player& p, float height) {
    Vec3 c = top->transform.GetPosition();
    p.GetTransform().SetPosition({c.x, c.y + height, 0.0f});
    Launch(p);
    // The handler is called by hand, so the cling does not wait for the physics to report a
    // contact.
    Collision hit;
    hit.other = top;
    p.OnCollisionEnter(hit);
  }
  Object* top = nullptr;
  Spin* spin = nullptr;
};

TEST_F(PlayerSpinning, TheRecordedRunClingsCirclesAndLetsGo) {
  Player* p = Start();
  PlayInput("SpinningLevel.input");
  RunFrames(60);
  ASSERT_TRUE(p->isSpinning);
  EXPECT_FALSE(p->canTouch);
  EXPECT_EQ(p->direction, Player::Direction::Free);
  EXPECT_TRUE(top->GetComponent<CircleCollider>()->IsTrigger());
  float before = AngleAround(*p, *top);
  RunFrames(30);
  EXPECT_NEAR(PlayerMath::Normalize360(AngleAround(*p, *top) - before), 45.0f, 0.5f);  // 90 per second
  // 60, 30 and 21 frames make 111 since the input began, enough to take in frame 110.
  RunFrames(21);                                                                       // the tap of frame 110
  EXPECT_FALSE(p->isSpinning);
  EXPECT_FALSE(top->GetComponent<CircleCollider>()->IsTrigger());
  EXPECT_EQ(spin->spinSpeed, -90.0f);  // changeDirection
  EXPECT_EQ(p->speed, p->normalSpeed);
  float distance = Vec3::Distance(Pos(*p), top->transform.GetPosition());
  // Circling would keep the distance as it was, so a growing one shows that the character really
  // left.
  RunFrames(10);
  EXPECT_GT(Vec3::Distance(Pos(*p), top->transform.GetPosition()), distance);  // away from the centre
}

TEST_F(PlayerSpinning, SlowMotionHalvesTheCircling) {
  for (float gameSpeed : {1.0f, 0.5f}) {
    Player* p = Start();
    spin->spinSpeed = 180.0f;
    RunFrames(1);  // the top leaves the angle 0
    ClingFromAbove(*p, 0.7f);
    GameSettings::gameSpeed = gameSpeed;
    float before = AngleAround(*p, *top);
    RunSeconds(0.5f);
    // Half a second at 180 degrees per second makes 90, and 45 at half game speed.
    EXPECT_NEAR(PlayerMath::Normalize360(AngleAround(*p, *top) - before), 90.0f * gameSpeed, 0.5f);
  }
}

TEST_F(PlayerSpinning, ATapStraightAboveSendsItUpAndTheTopWaitsBeforeTakingItAgain) {
  Player* p = Start();
  spin->spinSpeed = 0.0f;
  top->transform.SetRotation(0.0f);  // no turning axis: the character stays above
  ClingFromAbove(*p, 0.7f);
  RunFrames(1);
  Tap(540.0f, kTapY);
  RunFrames(1);
  ASSERT_FALSE(p->isSpinning);
  EXPECT_NEAR(p->directionFree.x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p->directionFree.y, -1.0f);  // travels along -directionFree: up
  EXPECT_FLOAT_EQ(p->directionAngle, -180.0f);
  Collision hit;
  hit.other = top;
  p->OnCollisionEnter(hit);
  EXPECT_FALSE(p->isSpinning);  // within the pause
  RunFrames(3);
  EXPECT_TRUE(p->canTouch);
}

TEST_F(PlayerSpinning, ARemovedTopLetsGoWithoutCrashing) {
  Player* p = Start();
  ClingFromAbove(*p, 0.7f);
  RunFrames(2);
  // The top goes while the character still clings to it, so the next frames run with its target
  // gone.
  SceneManager::Instance().Active().Destroy(*top);
  RunFrames(5);
  EXPECT_FALSE(p->isSpinning);
  EXPECT_TRUE(p->canTouch);
  EXPECT_GT(Pos(*p).y, -1.5f);
}
