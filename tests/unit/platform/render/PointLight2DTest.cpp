/*
 * Draws one light over the blue background and reads pixels at growing distances from its centre,
 * to check that it adds colour, fades outwards and ends at its radius.
 */
#include "RenderTestSupport.h"
#include "platform/render/PointLight2D.h"

namespace {
using PointLight2DTest = RenderFixture;

TEST_F(PointLight2DTest, BrightensAddingToWhatLiesBelowWithinItsRadius) {
  Object& o = Active().CreateObject("Lamp");
  auto* light = o.AddComponent<PointLight2D>();
  light->color = {1.0f, 0.0f, 0.0f, 1.0f};
  light->outerRadius = 1.0f;  // 19.2 pixels
  Draw();
  Color centre = Pixel(54, 96);
  EXPECT_GT(centre.r, 0.6f) << centre;
  EXPECT_GT(centre.b, 0.95f) << centre;  // added to the blue background, not painted over it
  // About half the radius of 19.2 pixels; the probe at 21 lies just outside it.
  Color halfway = Pixel(54 + 10, 96);
  EXPECT_GT(halfway.r, 0.05f);
  EXPECT_LT(halfway.r, centre.r);
  EXPECT_PRED2(Near, Pixel(54 + 21, 96), kBackground);

  light->intensity = 0.0f;
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), kBackground);
}
}  // namespace
