/*
 * Checks the camera's conversions between world units and screen pixels on the fixture's 108 × 192
 * device, with expected values worked out by hand. One test compares fixed points and another
 * sends points to the screen and back. The others cover the visible bounds and which camera counts
 * as the main one.
 */
#include "RenderTestSupport.h"
#include "platform/render/Camera.h"

namespace {
using CameraTest = RenderFixture;

struct KnownPoint {
  Vec3 cameraAt;
  Vec3 world;
  Vec2 screen;  // pixels, y from the bottom
};

TEST_F(CameraTest, WorldToScreenHitsKnownPoints) {
  // 192 pixels show 10 units: 19.2 pixels per unit around the screen centre (54, 96).
  const KnownPoint cases[] = {
      {{0, 0, -10}, {0, 0, 0}, {54, 96}},       {{0, 0, -10}, {0, 5, 0}, {54, 192}},
      {{0, 0, -10}, {-2.8125f, -5, 0}, {0, 0}}, {{0, 0, -10}, {1, -1, 3}, {73.2f, 76.8f}},
      {{2, 3, -10}, {2, 3, 0}, {54, 96}},       {{2, 3, -10}, {0, 0, 0}, {15.6f, 38.4f}},
  };
  for (const KnownPoint& k : cases) {
    camera->GetTransform().SetPosition(k.cameraAt);
    Vec3 s = camera->WorldToScreenPoint(k.world);
    EXPECT_NEAR(s.x, k.screen.x, 1e-3f) << "world " << k.world.x << ", " << k.world.y;
    EXPECT_NEAR(s.y, k.screen.y, 1e-3f) << "world " << k.world.x << ", " << k.world.y;
    // The screen point's z is the depth from the camera, so a world z of 3 seen from -10 gives 13.
    // The round trip in the next test relies on it to restore z.
    EXPECT_NEAR(s.z, k.world.z - k.cameraAt.z, 1e-5f);
  }
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  camera->GetTransform().SetPosition({0.7f, -12.5f, -10.0f});
  camera->orthographicSize = 6.0f;
  const Vec3 points[] = {{0, 0, 0}, {-2.3f, 4.1f, 1}, {2.3f, -17.0f, 9}, {0.001f, 100.0f, 0}};
  for (Vec3 p : points) {
    Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
  }
}

TEST_F(CameraTest, ViewBoundsFollowSizeAndAspect) {
  WorldBounds v = camera->ViewBounds();
  // Half the width is the orthographic size times the aspect: 5 × 108 / 192 = 2.8125. With size
  // 2.5 it is 1.40625.
  EXPECT_NEAR(v.min.x, -2.8125f, 1e-4f);
  EXPECT_NEAR(v.max.y, 5.0f, 1e-4f);
  camera->orthographicSize = 2.5f;
  EXPECT_NEAR(camera->ViewBounds().max.x, 1.40625f, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheObjectNamedMainCamera) {
  // This also removes the fixture's own camera, so the `camera` member must not be used in this
  // test.
  SceneManager::Instance().Reset();
  Object& other = Active().CreateObject("Other Camera");
  Camera* first = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), first);
  Camera* main = Active().CreateObject("Main Camera").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  main->GetObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  SceneManager::Instance().Reset();
  EXPECT_EQ(Camera::Main(), nullptr);
}
}  // namespace
