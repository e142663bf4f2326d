/*
 * Checks the arithmetic that turns anchors, pivot, offset and size into a screen rectangle,
 * without drawing anything. Anchors are fractions of the parent's rectangle, while offsets and
 * sizes are reference pixels multiplied by the canvas scale. Each test sets the global screen size
 * first, because the results depend on it. Rectangles are asked for again after a canvas or parent
 * change and must follow it.
 */
#include "UiTestSupport.h"
#include "platform/ui/UIRect.h"

namespace {
class UIRectTest : public UiFixture {
 protected:
  // A null parent means the fixture's canvas.
  UIRect* Rect(Object* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
    Object& o = Active().CreateObject("Rect", parent ? parent : canvasObject);
    auto* r = o.AddComponent<UIRect>();
    r->anchorMin = aMin;
    r->anchorMax = aMax;
    r->pivot = pivot;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
  }
  void SetScreen(int w, int h) {
    // The fixture also has a function called Screen, but name lookup before :: ignores functions,
    // so this reaches the global screen size.
    Screen::width = w;
    Screen::height = h;
  }
};

void ExpectRect(const ScreenRect& r, ScreenRect e, const char* what) {
  EXPECT_NEAR(r.x, e.x, 1e-3f) << what;
  EXPECT_NEAR(r.y, e.y, 1e-3f) << what;
  EXPECT_NEAR(r.width, e.width, 1e-3f) << what;
  EXPECT_NEAR(r.height, e.height, 1e-3f) << what;
}

TEST_F(UIRectTest, AnchorsPivotAndOffsetsPlaceTheRectAtReferenceSize) {
  SetScreen(1080, 1920);
  ExpectRect(Rect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100})->Rect(),
             {490, 910, 100, 100}, "centred");
  ExpectRect(Rect(nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100})->Rect(),
             {340, 1770, 400, 100}, "hung from the top");
  // With anchors apart, sizeDelta is added to the anchored span: 1080 - 40 = 1040 and 1920 - 40 =
  // 1880, leaving 20 on each side.
  ExpectRect(Rect(nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40})->Rect(), {20, 20, 1040, 1880},
             "stretched with a margin");
  ExpectRect(Rect(nullptr, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 50})->Rect(), {870, 10, 200, 50},
             "bottom-right corner");
  ExpectRect(Rect(nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 300})->Rect(), {0, 0, 1080, 300},
             "bottom band");
}

TEST_F(UIRectTest, ATallPhoneScalesOffsetsButAnchorsFollowTheScreen) {
  SetScreen(1080, 2340);
  canvas->matchWidthOrHeight = 1.0f;  // 1.21875 screen pixels per reference pixel
  UIRect* top = Rect(nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 100});
  // The top anchor is at y 2340. The offset of 100 and the height of 100 each become 121.875 and
  // are both subtracted, giving y 2096.25.
  ExpectRect(top->Rect(), {540 - 121.875f, 2340 - 121.875f - 121.875f, 243.75f, 121.875f}, "top");
  canvas->matchWidthOrHeight = 0.0f;
  ExpectRect(top->Rect(), {440, 2140, 200, 100}, "matching the width");
}

TEST_F(UIRectTest, ChildrenSitInsideTheirParentAndItsScale) {
  SetScreen(1080, 1920);
  UIRect* panel = Rect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});
  UIRect* corner = Rect(&panel->GetObject(), {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50});
  ExpectRect(corner->Rect(), {450, 880, 50, 50}, "in the panel");
  UIRect* fill = Rect(&panel->GetObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
  ExpectRect(fill->Rect(), {440, 860, 400, 200}, "filling the panel");
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panel->Rect(), {540, 910, 200, 100}, "panel at half scale");
  // The panel shrinks about its pivot (640, 960), so its corner moves to (540, 910). The child's
  // offset (10, 20) halves to (5, 10) and its size to 25.
  ExpectRect(corner->Rect(), {545, 920, 25, 25}, "child of the half-scale panel");
}

TEST_F(UIRectTest, ScreenPointToLocalPointIsRelativeToThePivotInReferencePixels) {
  SetScreen(1080, 2340);
  canvas->matchWidthOrHeight = 1.0f;
  UIRect* r = Rect(nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  // The pivot is at 100 * 1.21875 = 121.875 on screen. The point lies 60.9375 to its right, and
  // 60.9375 / 1.21875 = 50.
  Vec2 local = r->ScreenPointToLocalPoint({121.875f + 60.9375f, 121.875f});
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}
}  // namespace
