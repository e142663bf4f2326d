/*
 * Checks the UI as a whole: canvases painted over the world, pointer hits, and overlay labels.
 * Drawing and hit testing must agree, so what lies on top is also what a pointer finds, and what
 * is hidden cannot be hit. Pointer positions are screen pixels, hence the conversion from
 * reference pixels before each hit test.
 */
#include "UiTestSupport.h"
#include "platform/render/Overlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayLabels.h"
#include "platform/ui/UiSystem.h"

namespace {
using UiSystemTest = UiFixture;

TEST_F(UiSystemTest, CanvasesDrawOverTheWorldInSortingOrder) {
  WriteSprite("white", "#ffffff");
  Object& world = Active().CreateObject("Ground");
  auto* sprite = world.AddComponent<SpriteRenderer>();
  sprite->sprite.name = "white";
  sprite->width = sprite->height = 20.0f;  // covers the whole view
  Object& front = Active().CreateObject("Front Canvas");
  front.AddComponent<Canvas>()->sortingOrder = 5;
  Widget("Red", {540, 960}, {200, 200}, &front).AddComponent<Image>()->color = {1, 0, 0, 1};
  Widget("Green", {540, 960}, {200, 200}).AddComponent<Image>()->color = {0, 1, 0,
                                                                          1};  // default canvas, order 0
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 0, 0, 1}));
  EXPECT_PRED2(Near, PixelAt({100, 100}), (Color{1, 1, 1, 1}));
  EXPECT_EQ(&UiSystem::Instance().HitTest(Screen({540, 960}))->GetObject(), front.FindChild("Red"));
  // Below the default canvas's 0, the order flips and green covers red without any object being
  // recreated.
  front.GetComponent<Canvas>()->sortingOrder = -1;
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{0, 1, 0, 1}));
}

TEST_F(UiSystemTest, InactiveBranchesAreNeitherDrawnNorHit) {
  Object& panel = Widget("Panel", {540, 960}, {400, 400});
  // The centre is measured from the panel's bottom-left corner at (340, 760), so this lands on
  // (540, 960). The image itself stays active; it is its parent that hides it.
  Widget("Inner", {200, 200}, {100, 100}, &panel).AddComponent<Image>()->color = {0, 0, 1, 1};
  panel.SetActive(false);
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{0, 0, 0, 1}));
  EXPECT_EQ(UiSystem::Instance().HitTest(Screen({540, 960})), nullptr);
  // False reports that the UI did not take the press.
  EXPECT_FALSE(UiSystem::Instance().HandlePointer(3, Screen({540, 960}), PointerPhase::Began));
}

// The frame-time read-out's way of drawing.
class Readout : public Component {
 public:
  std::string text = "16.7 ms";
  void OnGUI(Overlay& overlay) override { overlay.Label(10, 10, text, 40, {1, 1, 1, 1}); }
};

TEST_F(UiSystemTest, OverlayLabelsArePaintedInTheGameFontAndKept) {
  auto* readout = Active().CreateObject("FPS").AddComponent<Readout>();
  // The counter is static and not tied to this readout, so the test compares against its starting
  // value. Two draws of the same text add one render, and a changed text adds one more.
  int before = OverlayLabels::RenderCount();
  Draw();
  Draw();
  int lit = 0;
  for (int y = 10; y < 60; ++y)
    for (int x = 10; x < 200; ++x) lit += device->ReadPixel(x, y).r > 0.5f;  // y from the top here
  EXPECT_GT(lit, 30);
  EXPECT_EQ(OverlayLabels::RenderCount(), before + 1);
  readout->text = "33.3 ms";
  Draw();
  EXPECT_EQ(OverlayLabels::RenderCount(), before + 2);
}
}  // namespace
