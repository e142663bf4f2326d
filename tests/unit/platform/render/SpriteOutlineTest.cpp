/*
 * Puts an outline on a child object and checks by pixels that the parent's sprite gets a rim
 * around it while its own face stays visible.
 */
#include "RenderTestSupport.h"
#include "platform/render/SpriteOutline.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using SpriteOutlineTest = RenderFixture;

TEST_F(SpriteOutlineTest, RimsTheParentsSpriteWithoutCoveringIt) {
  WriteSprite("red", "#ff0000");
  Object& look = Active().CreateObject("playerLook");
  auto* sprite = look.AddComponent<SpriteRenderer>();
  sprite->sprite.name = "red";  // 1 × 1 unit: pixels 44.4..63.6 across
  Object& rim = Active().CreateObject("Outline", &look);
  auto* outline = rim.AddComponent<SpriteOutline>();
  outline->color = {1, 1, 1, 1};
  outline->width = 0.25f;  // 4.8 pixels
  EXPECT_EQ(outline->Target(), sprite);
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{1, 0, 0, 1}));
  // The rim runs from the sprite's edge at 63.6 to 68.4, so 66 is inside it and 72 beyond.
  EXPECT_PRED2(Near, Pixel(66, 96), (Color{1, 1, 1, 1}));
  EXPECT_PRED2(Near, Pixel(42, 96), (Color{1, 1, 1, 1}));
  EXPECT_PRED2(Near, Pixel(72, 96), kBackground);

  // The outline itself stays enabled, but without a visible sprite it must draw nothing.
  sprite->enabled = false;
  Draw();
  EXPECT_PRED2(Near, Pixel(66, 96), kBackground);
}
}  // namespace
