/*
 * Checks that a rope's object stands at the player and that its line runs from the player to the
 * target, if one is set. Player and rope are created first, and each RunFrames(1) lets the rope
 * take up the positions set before it.
 */
#include <gtest/gtest.h>

#include "HookObjectFixture.h"
#include "level/Rope.h"
#include "platform/render/LineRenderer.h"

using RopeTest = HookObjectFixture;

TEST_F(RopeTest, RunsFromTheCharacterToTheHookHeadBehindBoth) {
  Object& player = SceneManager::Instance().Active().CreateObject("Player");
  player.tag = "Player";
  player.transform.SetPosition({1, -2, 0.5f});
  Rope& rope = *Copy("hook_rope").GetComponent<Rope>();
  Object& head = Copy("hook_head", {-1, 3, 7});
  rope.target = &head.transform;
  RunFrames(1);
  EXPECT_EQ(rope.GetTransform().GetPosition(), Vec3(1, -2, 0));
  // Both line ends lie 5 deeper than what they join: 0.5 + 5 = 5.5 at the player, 7 + 5 = 12 at
  // the head.
  EXPECT_EQ(rope.lineRenderer->GetPosition(0), Vec3(1, -2, 5.5f));
  EXPECT_EQ(rope.lineRenderer->GetPosition(1), Vec3(-1, 3, 12));
  player.transform.SetPosition({0, 0, 0.5f});
  head.transform.SetPosition({2, 2, 7});
  RunFrames(1);
  EXPECT_EQ(rope.lineRenderer->GetPosition(0), Vec3(0, 0, 5.5f));
  EXPECT_EQ(rope.lineRenderer->GetPosition(1), Vec3(2, 2, 12));
}

TEST_F(RopeTest, WithoutATargetOnlyTheRopeObjectFollows) {
  Object& player = SceneManager::Instance().Active().CreateObject("Player");
  player.tag = "Player";
  player.transform.SetPosition({1, 1, 0});
  Rope& rope = *Copy("hook_rope").GetComponent<Rope>();
  RunFrames(1);
  // Taken after the first frame, so only a later change to this end would show.
  Vec3 before = rope.lineRenderer->GetPosition(1);
  player.transform.SetPosition({2, 2, 0});
  RunFrames(1);
  EXPECT_EQ(rope.GetTransform().GetPosition(), Vec3(2, 2, 0));
  EXPECT_EQ(rope.lineRenderer->GetPosition(1), before);
}
