/*
 * Draws a line at a known scale and reads pixels back, then checks without drawing how an end
 * point follows its object.
 */
#include "RenderTestSupport.h"
#include "platform/render/LineRenderer.h"

namespace {
using LineRendererTest = RenderFixture;

TEST_F(LineRendererTest, DrawsABandOfItsWidthBetweenTheEnds) {
  Object& o = Active().CreateObject("Rope");
  auto* line = o.AddComponent<LineRenderer>();
  line->color = {0, 1, 0, 1};
  line->width = 0.5f;  // 9.6 pixels
  line->SetPosition(0, {-2, 0, 0});
  line->SetPosition(1, {2, 0, 0});
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{0, 1, 0, 1}));
  // The band reaches 4.8 pixels to either side of y = 96, so 3 pixels off is inside it and 8 is
  // outside.
  EXPECT_PRED2(Near, Pixel(54, 96 - 3), (Color{0, 1, 0, 1}));
  EXPECT_PRED2(Near, Pixel(54, 96 - 8), kBackground);
  EXPECT_PRED2(Near, Pixel(54 + 42, 96), kBackground);  // past the end at x = 2 (92.4)
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  Object& o = Active().CreateObject("Laser");
  o.transform.SetPosition({1, 1, 0});
  auto* line = o.AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->startPoint = {0, 0, 0};
  line->endPoint = {0, 2, 0};
  EXPECT_EQ(line->WorldEnd(), (Vec3{1, 3, 0}));
  o.transform.SetRotation(90.0f);
  // The quarter turn takes the local end (0, 2) to (-2, 0), and the object's position (1, 1) moves
  // that to (-1, 1).
  EXPECT_NEAR(line->WorldEnd().x, -1.0f, 1e-5f);
  EXPECT_NEAR(line->WorldEnd().y, 1.0f, 1e-5f);
}
}  // namespace
