/*
 * Exercises the item's separate behaviours: blinking, pulsing, travelling and fading after
 * Destroy. Blinking is driven by startTimer on plain time and stops in a pause; the pulse changes
 * the local scale between two limits. Make turns the pulse off, so a test that needs it sets
 * increaseSpeed again before running frames.
 */
#include <gtest/gtest.h>

#include "HookObjectFixture.h"
#include "level/GrapplingHookItem.h"
#include "platform/render/SpriteRenderer.h"

class GrapplingHookItemTest : public HookObjectFixture {
 protected:
  GrapplingHookItem& Make(float startTimer) {
    auto& item = *Copy("hook_item").GetComponent<GrapplingHookItem>();
    item.startTimer = startTimer;
    item.increaseSpeed = 0.0f;
    return item;
  }
  static const std::string& Shown(const GrapplingHookItem& g) { return g.spriteRenderer->sprite.name; }
};

TEST_F(GrapplingHookItemTest, StartTimerZeroSwitchesThePictureEveryFrame) {
  GrapplingHookItem& g = Make(0.0f);
  RunFrames(1);
  EXPECT_EQ(Shown(g), "hook_item_blink");
  RunFrames(1);
  EXPECT_EQ(Shown(g), "hook_item");
  RunFrames(1);
  EXPECT_EQ(Shown(g), "hook_item_blink");
}

TEST_F(GrapplingHookItemTest, BlinkRunsOnPlainTimeAndHaltsWhilePaused) {
  for (float gameSpeed : {1.0f, 0.5f}) {
    SCOPED_TRACE(gameSpeed);
    GameSettings::gameSpeed = gameSpeed;
    GrapplingHookItem& g = Make(0.5f);
    // With a switch every 0.5 s the checks fall at 0.45 s, 0.55 s and, leaving out the pause, 1.1
    // s. The paused 2 s would otherwise have held four more switches.
    RunSeconds(0.45f);
    EXPECT_EQ(Shown(g), "hook_item");
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(g), "hook_item_blink");
    Time::timeScale = 0.0f;
    RunSeconds(2.0f);
    EXPECT_EQ(Shown(g), "hook_item_blink");
    Time::timeScale = 1.0f;
    RunSeconds(0.55f);
    EXPECT_EQ(Shown(g), "hook_item");
    g.GetObject().GetScene().Destroy(g.GetObject());
    RunFrames(1);
  }
}

TEST_F(GrapplingHookItemTest, PulsesBetweenItsSizesOnScaledTime) {
  GrapplingHookItem& g = Make(1.0f);
  g.increaseSpeed = 0.6f;  // scale units per second; limits 0.9 and 1.1 from the template
  float lo = 1.0f, hi = 1.0f;
  for (int i = 0; i < 240; ++i) {
    RunFrames(1);
    float s = g.GetTransform().GetLocalScale().x;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  EXPECT_NEAR(hi, 1.1f, 0.011f);
  EXPECT_NEAR(lo, 0.9f, 0.011f);
}

TEST_F(GrapplingHookItemTest, HorizontalItemFirstTravelsRightAsAnOrbDoes) {
  GrapplingHookItem& g = Make(1.0f);
  g.motion.moveSpeed = 1.0f;
  g.motion.pos1 = g.motion.pos2 = 1.0f;
  RunFrames(10);
  EXPECT_GT(g.GetTransform().GetPosition().x, 0.0f);
}

TEST_F(GrapplingHookItemTest, DestroyUntagsItAndItFadesAwayGrowing) {
  GrapplingHookItem& g = Make(1.0f);
  RunFrames(1);
  // Kept for comparing addresses: the item is gone after the later frames, so neither o nor g may
  // be read by then.
  Object* o = &g.GetObject();
  g.Destroy();
  EXPECT_EQ(o->tag, "Untagged");
  RunFrames(3);
  EXPECT_LT(g.alpha, 1.0f);
  EXPECT_GT(g.GetTransform().GetLocalScale().x, 1.0f);
  RunFrames(10);
  EXPECT_EQ(SceneManager::Instance().FindWithTag("GrappleHook"), nullptr);
  // The item lost its tag in Destroy, so the tag search alone proves nothing about removal; the
  // object list does.
  bool gone = true;
  for (auto& each : SceneManager::Instance().Active().Objects()) gone = gone && each.get() != o;
  EXPECT_TRUE(gone);
}
