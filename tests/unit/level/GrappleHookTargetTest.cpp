/*
 * Points a hook marker at different objects and checks the picture and scale it takes on after one
 * frame. The fixture makes one marker per test, whose child sprite has to show the same picture.
 * Assigning target is enough to change it, as the picture is updated while frames run.
 */
#include <gtest/gtest.h>

#include "HookObjectFixture.h"
#include "level/GrappleHookTarget.h"
#include "platform/render/SpriteRenderer.h"

class GrappleHookTargetTest : public HookObjectFixture {
 protected:
  void SetUp() override {
    HookObjectFixture::SetUp();
    marker = Copy("hook_target").GetComponent<GrappleHookTarget>();
  }
  std::string Shown() const { return marker->GetObject().GetComponent<SpriteRenderer>()->sprite.name; }
  std::string ChildShown() const { return marker->childSpriteRenderer->sprite.name; }
  GrappleHookTarget* marker = nullptr;
};

TEST_F(GrappleHookTargetTest, ShowsTheTopPictureOverATopAndTheSignPictureOverAnythingElse) {
  // A sign sits between two tops so that the same marker has to change its picture in both
  // directions.
  struct Case {
    const char* templ;
    Vec3 scale;
    const char* picture;
  } cases[] = {{"spintop_medium", {1.4f, 1.4f, 1}, "hook_target_spintop"},
               {"teleporter", {0.8f, 0.6f, 1}, "hook_target_sign"},
               {"spintop_fast", {0.7f, 0.7f, 1}, "hook_target_spintop"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    Object& aimed = Copy(c.templ, {1, 2, 1});
    aimed.transform.SetLocalScale(c.scale);
    marker->target = &aimed.transform;
    RunFrames(1);
    EXPECT_EQ(Shown(), c.picture);
    EXPECT_EQ(ChildShown(), c.picture);
    EXPECT_EQ(marker->GetTransform().GetLocalScale(), c.scale);
  }
}

TEST_F(GrappleHookTargetTest, TargetThatWasRemovedIsLetGo) {
  Object& aimed = Copy("spintop_slow", {1, 2, 1});
  marker->target = &aimed.transform;
  RunFrames(1);
  aimed.GetScene().Destroy(aimed);
  RunFrames(2);
  EXPECT_EQ(marker->target, nullptr);
  // Losing the target clears the pointer but leaves the last picture in place.
  EXPECT_EQ(Shown(), "hook_target_spintop");
}
