/*
 * Sends pointer events through UiSystem to a button on an image and checks clicks, pressed state
 * and drawn colours. SetUp builds the widget and counts onClick calls in clicks; Tap plays a whole
 * press, while other tests send single phases to stop halfway. Positions are given in reference
 * units and converted by Screen. Colours change on screen only with the next Draw.
 */
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // 400 × 200 reference pixels centred at (540, 960): screen x 170..370, y 430..530.
    Object& o = Widget("Play", {540, 960}, {400, 200});
    image = o.AddComponent<Image>();
    button = o.AddComponent<Button>();
    button->onClick = [this] { ++clicks; };
  }
  // Returns whether the UI took the press when it began, which says nothing about a click. The
  // move comes before the end, so a finger that slides off is seen outside first.
  bool Tap(Vec2 down, Vec2 up, PointerPhase end = PointerPhase::Ended) {
    bool took = UiSystem::Instance().HandlePointer(0, Screen(down), PointerPhase::Began);
    UiSystem::Instance().HandlePointer(0, Screen(up), PointerPhase::Moved);
    UiSystem::Instance().HandlePointer(0, Screen(up), end);
    return took;
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

struct TapCase {
  const char* what;
  Vec2 down, up;
  PointerPhase end;
  bool interactable;
  bool taken;
  int clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenThePressBeginsAndEndsInside) {
  // The edges belong to the button: 540 - 200 = 340 and 960 - 100 = 860 give one corner, 740 and
  // 1060 the opposite one. A button that is not interactable still takes the press, but does not
  // click.
  const TapCase cases[] = {
      {"inside", {540, 960}, {560, 980}, PointerPhase::Ended, true, true, 1},
      {"on the edge", {340, 860}, {740, 1060}, PointerPhase::Ended, true, true, 1},
      {"begins outside", {100, 100}, {540, 960}, PointerPhase::Ended, true, false, 0},
      {"slides off", {540, 960}, {900, 960}, PointerPhase::Ended, true, true, 0},
      {"cancelled", {540, 960}, {540, 960}, PointerPhase::Canceled, true, true, 0},
      {"not interactable", {540, 960}, {540, 960}, PointerPhase::Ended, false, true, 0},
  };
  for (const TapCase& c : cases) {
    clicks = 0;
    button->interactable = c.interactable;
    EXPECT_EQ(Tap(c.down, c.up, c.end), c.taken) << c.what;
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // However the press ended, the button must not stay pressed.
    EXPECT_FALSE(button->IsPressed()) << c.what;
  }
}

TEST_F(ButtonTest, OtherFingersAndLostEndsDoNotClick) {
  UiSystem& ui = UiSystem::Instance();
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Began);
  EXPECT_FALSE(ui.HandlePointer(1, Screen({540, 960}), PointerPhase::Ended));  // never began on the UI
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Began);                // the first end went missing
  EXPECT_EQ(clicks, 0);
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Ended);
  // One click, not two: the repeated start replaced the press whose end was lost.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HeldButtonLooksDarkerAndDisabledLooksGrey) {
  Draw();
  Color normal = PixelAt({540, 960});
  UiSystem::Instance().HandlePointer(0, Screen({540, 960}), PointerPhase::Began);
  EXPECT_TRUE(button->IsPressed());
  Draw();
  Color held = PixelAt({540, 960});
  UiSystem::Instance().HandlePointer(0, Screen({540, 960}), PointerPhase::Ended);
  button->interactable = false;
  Draw();
  Color disabled = PixelAt({540, 960});
  EXPECT_PRED2(Near, normal, (Color{1, 1, 1, 1}));
  EXPECT_PRED2(Near, held, (Color{0.78f, 0.78f, 0.78f, 1}));
  // The disabled grey of 0.78 at half alpha over black gives 0.39.
  EXPECT_PRED2(Near, disabled, (Color{0.39f, 0.39f, 0.39f, 1}));  // half-transparent grey on black
}

TEST_F(ButtonTest, APressedSpriteShowsWhileHeldInTheNormalColour) {
  WriteSprite("up", "#ffffff");
  WriteSprite("down", "#ff0000");
  image->sprite.name = "up";
  button->pressedSprite.name = "down";
  UiSystem& ui = UiSystem::Instance();
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Began);
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 0, 0, 1}));  // not darkened on top
  // The pressed sprite is used for drawing only and is not written into the image, whose own name
  // stays unchanged.
  EXPECT_EQ(image->sprite.name, "up");
  ui.HandlePointer(0, Screen({900, 960}), PointerPhase::Moved);  // still held off the button
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 0, 0, 1}));
  ui.HandlePointer(0, Screen({900, 960}), PointerPhase::Ended);
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 1, 1, 1}));
  // Shows that the image's current sprite is drawn after a release, not one remembered from before
  // the press.
  image->sprite.name = "down";  // the image's own sprite may change under it
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{1, 0, 0, 1}));
  button->interactable = false;
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Began);
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 960}), (Color{0.39f, 0, 0, 1}));  // a disabled button never shows it
  ui.HandlePointer(0, Screen({540, 960}), PointerPhase::Ended);
}

TEST_F(ButtonTest, TheTopMostWidgetTakesThePress) {
  Object& cover = Widget("Cover", {540, 960}, {100, 100});
  cover.AddComponent<Image>();
  // The cover has an image but no button, so it takes the press and nothing is clicked.
  EXPECT_TRUE(Tap({540, 960}, {540, 960}));
  EXPECT_EQ(clicks, 0);  // the cover caught it
  // An image that is no raycast target lets the press through to the button below.
  cover.GetComponent<Image>()->raycastTarget = false;
  Tap({540, 960}, {540, 960});
  EXPECT_EQ(clicks, 1);
  cover.SetActive(false);
  button->GetObject().SetActive(false);
  EXPECT_FALSE(Tap({540, 960}, {540, 960}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonRemovedWhileHeldIsForgotten) {
  UiSystem::Instance().HandlePointer(0, Screen({540, 960}), PointerPhase::Began);
  Active().Destroy(button->GetObject());
  // Destruction is completed here, while finger 0 is still down. The button and image pointers
  // must not be used after this.
  Active().FlushDestroyed();
  // The end still belongs to the UI, because the press began there, but no click may reach the
  // removed button.
  EXPECT_TRUE(UiSystem::Instance().HandlePointer(0, Screen({540, 960}), PointerPhase::Ended));
  EXPECT_EQ(clicks, 0);
}
}  // namespace
