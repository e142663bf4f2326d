/*
 * Draws images into an off-screen frame and reads single pixels back to prove where they landed.
 * Positions are in reference pixels from the bottom-left, and the fixture halves them for its 540
 * × 960 screen. Each change to an image, shadow or transform needs another draw before its effect
 * can be read. The probes sit close to the expected edges, so a wrong size, offset or turn changes
 * a colour.
 */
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
  // The rectangle spans x 340..740 and y 860..1060, so this probe lies 10 pixels inside its
  // top-right corner, and the next one 20 pixels beyond its right edge.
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
  // Width is the limit: 400 across at 2:1 leaves a height of 200, so the picture covers y
  // 860..1060. 1140 is now empty, while 1040 and x 350 are still inside.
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
  // The image covers 440..640 by 860..1060, and its shadow 480..680 by 820..1020. This point is in
  // the shadow alone; (420, 1080), at the opposite corner, is in neither.
  EXPECT_PRED2(Near, PixelAt({660, 840}), (Color{1, 0, 0, 1}));  // below-right, past the image
  EXPECT_PRED2(Near, PixelAt({420, 1080}), (Color{0, 0, 0, 1}));
  shadow->enabled = false;
  Draw();
  EXPECT_PRED2(Near, PixelAt({660, 840}), (Color{0, 0, 0, 1}));
}

// A 200 × 200 picture centred at (540, 960): red above, blue below.
class TurnedImageTest : public UiFixture {
 protected:
  // The base set-up must run first, because it creates the sprite folder and the canvas used here.
  // SVG y runs downwards, so the rectangle without a y is the upper, red half.
  void SetUp() override {
    UiFixture::SetUp();
    std::ofstream(content / "sprites" / "halves.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<rect width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
           "<rect y=\"50\" width=\"100\" height=\"50\" fill=\"#0000ff\"/></svg>";
    object = &Widget("Halves", {540, 960}, {200, 200});
    image = object->AddComponent<Image>();
    image->sprite.name = "halves";
  }
  Object* object = nullptr;
  Image* image = nullptr;
};

TEST_F(TurnedImageTest, TurnsAnticlockwiseAboutItsPivot) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};
  struct Case {
    float degrees;
    Vec2 pivot;
    Vec2 redAt, blueAt, emptyAt;
  };
  // The anchored position places the pivot. With pivot (0, 0) the upright picture would cover
  // 540..740 by 960..1160; half a turn moves it to 340..540 by 760..960, with red at the bottom.
  // (640, 1060), its upright centre, must then be empty.
  const Case cases[] = {
      {0, {0.5f, 0.5f}, {540, 1010}, {540, 910}, {540, 1100}},
      {180, {0.5f, 0.5f}, {540, 910}, {540, 1010}, {540, 1100}},
      {90, {0.5f, 0.5f}, {490, 960}, {590, 960}, {540, 1100}},
      // About the bottom-left corner: the turned picture lies below-left of it.
      {180, {0, 0}, {440, 800}, {440, 920}, {640, 1060}},
  };
  for (const Case& c : cases) {
    object->GetComponent<UIRect>()->pivot = c.pivot;
    object->transform.SetLocalRotation(c.degrees);
    Draw();
    EXPECT_PRED2(Near, PixelAt(c.redAt), red) << c.degrees;
    EXPECT_PRED2(Near, PixelAt(c.blueAt), blue) << c.degrees;
    EXPECT_PRED2(Near, PixelAt(c.emptyAt), black) << c.degrees;
  }
  // Rect() is in screen pixels, so 200 reference pixels read as 100.
  EXPECT_EQ(image->Rect().width, 100.0f);  // the layout stays upright
}

TEST_F(TurnedImageTest, ShadowAndPlainRectangleTurnWithIt) {
  auto* shadow = object->AddComponent<Shadow>();
  shadow->effectColor = {0, 1, 0, 1};
  shadow->effectDistance = {40, -40};
  object->transform.SetLocalRotation(180);
  Draw();
  // Half a turn makes the offset (40, -40) into (-40, 40), so the shadow covers 400..600 by
  // 900..1100 and shows past the image's top-left corner.
  EXPECT_PRED2(Near, PixelAt({420, 1080}), (Color{0, 1, 0, 1}));  // falls up-left on the turned axes
  EXPECT_PRED2(Near, PixelAt({660, 840}), (Color{0, 0, 0, 1}));
  shadow->enabled = false;
  image->sprite.name.clear();
  image->color = {1, 1, 0, 1};
  object->GetComponent<UIRect>()->sizeDelta = {400, 100};
  object->transform.SetLocalRotation(90);
  Draw();
  // A quarter turn makes 400 × 100 cover 490..590 by 760..1160. (700, 960) would be lit if the
  // rectangle were still lying flat.
  EXPECT_PRED2(Near, PixelAt({540, 1130}), (Color{1, 1, 0, 1}));  // now standing upright
  EXPECT_PRED2(Near, PixelAt({700, 960}), (Color{0, 0, 0, 1}));
}
}  // namespace
