#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"

namespace {
using ImageTest = UiFixture;

TEST_F(ImageTest, FillsItsRectangleWithTheTintedSprite) {
  WriteSprite("panel", "#ffffff");
  Object& o = Widget("Panel", {540, 960}, {400, 200});
  auto* image = o.AddComponent<Image>();
  image->sprite.name = "panel";
  image->color = {0, 1, 0, 1};
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{0, 1, 0, 1}));
  EXPECT_PRED2(Near, PixelAt({730, 1050}), (Color{0, 1, 0, 1}));
  EXPECT_PRED2(Near, PixelAt({760, 960}), (Color{0, 0, 0, 1}));
  image->sprite.name.clear();  // no sprite: a plain rectangle in the colour
  image->color = {1, 0, 0, 1};
  Draw();
  EXPECT_PRED2(Near, PixelAt({730, 1050}), (Color{1, 0, 0, 1}));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideAndCentresIt) {
  WriteSprite("wide", "#ffffff", 200, 100);
  Object& o = Widget("Logo", {540, 960}, {400, 400});
  auto* image = o.AddComponent<Image>();
  image->sprite.name = "wide";
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 1140}), (Color{1, 1, 1, 1}));  // stretched over the whole square
  image->preserveAspect = true;
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 1140}), (Color{0, 0, 0, 1}));  // 400 × 200, centred
  EXPECT_PRED2(Near, PixelAt({540, 1040}), (Color{1, 1, 1, 1}));
  EXPECT_PRED2(Near, PixelAt({350, 960}), (Color{1, 1, 1, 1}));
}

TEST_F(ImageTest, ShadowDrawsUnderneathAtItsOffset) {
  WriteSprite("white", "#ffffff");
  Object& o = Widget("Badge", {540, 960}, {200, 200});
  auto* image = o.AddComponent<Image>();
  image->sprite.name = "white";
  auto* shadow = o.AddComponent<Shadow>();
  shadow->effectColor = {1, 0, 0, 1};
  shadow->effectDistance = {40, -40};
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 1, 1, 1}));  // the image stays on top
  EXPECT_PRED2(Near, PixelAt({660, 840}), (Color{1, 0, 0, 1}));  // below-right, past the image
  EXPECT_PRED2(Near, PixelAt({420, 1080}), (Color{0, 0, 0, 1}));
  shadow->enabled = false;
  Draw();
  EXPECT_PRED2(Near, PixelAt({660, 840}), (Color{0, 0, 0, 1}));
}
}  // namespace
