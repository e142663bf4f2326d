/*
 * Flies the hook head towards a target and checks the speed, the arrival and the loss of the
 * target. The head steers for the target's present position as frames run, in x and y, and sets
 * reachedTarget on arrival.
 */
#include <gtest/gtest.h>

#include "HookObjectFixture.h"
#include "level/LineMovement.h"

class LineMovementTest : public HookObjectFixture {
 protected:
  void SetUp() override {
    HookObjectFixture::SetUp();
    head = Copy("hook_head", {0, -3, 2}).GetComponent<LineMovement>();
  }
  Vec3 HeadAt() const { return head->GetTransform().GetPosition(); }
  LineMovement* head = nullptr;
};

TEST_F(LineMovementTest, FliesAtSpeedTimesGameSpeedAndArrivesExactlyOnTheTarget) {
  for (float gameSpeed : {1.0f, 0.5f}) {
    SCOPED_TRACE(gameSpeed);
    GameSettings::gameSpeed = gameSpeed;
    head->GetTransform().SetPosition({0, -3, 7});
    // The head is shared by both passes, so the arrival flag from the first has to be cleared.
    head->reachedTarget = false;
    Object& sign = Copy("teleporter_target", {0, 3, 1});
    head->target = &sign.transform;
    RunSeconds(0.5f);
    // At full speed -3 + 10 × 0.5 = 2, at half -0.5.
    EXPECT_NEAR(HeadAt().y, -3.0f + 10.0f * gameSpeed * 0.5f, 1e-3f);
    EXPECT_FALSE(head->reachedTarget);
    // Dividing by the game speed gives 13 units of flight in either case, more than is left, so
    // the exact match shows that the head stops at the target instead of passing it.
    RunSeconds(1.3f / gameSpeed);
    EXPECT_EQ(HeadAt(), Vec3(0, 3, LineMovement::kDepth));
    EXPECT_TRUE(head->reachedTarget);
    sign.GetScene().Destroy(sign);
  }
}

TEST_F(LineMovementTest, FollowsAMovingTargetAndArrivesOnlyWhenXAndYMatch) {
  Object& sign = Copy("teleporter_target", {0, -1, 1});
  head->target = &sign.transform;
  head->speed = 3.0f;
  // The target runs away along x faster than the head flies: never caught.
  for (int i = 0; i < 60; ++i) {
    sign.transform.Translate({0.1f, 0, 0});
    RunFrames(1);
    ASSERT_FALSE(head->reachedTarget) << "frame " << i;
  }
  EXPECT_GT(HeadAt().x, 1.0f);  // it turned after the target
  for (int i = 0; i < 300 && !head->reachedTarget; ++i) RunFrames(1);
  EXPECT_TRUE(head->reachedTarget);
  EXPECT_EQ(HeadAt().x, sign.transform.GetPosition().x);
  EXPECT_EQ(HeadAt().y, sign.transform.GetPosition().y);
}

TEST_F(LineMovementTest, RemovedTargetLeavesTheHeadWhereItIs) {
  Object& sign = Copy("teleporter_target", {0, 3, 1});
  head->target = &sign.transform;
  RunFrames(5);
  Vec3 at = HeadAt();
  sign.GetScene().Destroy(sign);
  RunFrames(5);
  EXPECT_EQ(head->target, nullptr);
  EXPECT_EQ(HeadAt(), at);
  EXPECT_FALSE(head->reachedTarget);
}
