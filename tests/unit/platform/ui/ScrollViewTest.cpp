#include "UiTestSupport.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace {
// A 400 × 400 view centred at (540, 960) over a 400 × 1000 list anchored to its
// top, with a button at the list's top and a scroll bar handle.
class ScrollViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Object& view = Widget("View", {540, 960}, {400, 400});
    view.AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
    scroll = view.AddComponent<ScrollView>();
    Object& list = Active().CreateObject("Content", &view);
    content = list.AddComponent<UIRect>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    Object& item = Widget("Item", {200, 950}, {400, 100}, &list);
    item.AddComponent<Image>()->color = {0, 1, 0, 1};
    item.AddComponent<Button>()->onClick = [this] { ++clicks; };
    Object& bar = Widget("Bar", {760, 960}, {20, 400});
    Object& handleObject = Active().CreateObject("Handle", &bar);
    handle = handleObject.AddComponent<UIRect>();
    scroll->content.Set(&list);
    scroll->scrollbarHandle.Set(&handleObject);
  }
  void Drag(Vec2 from, Vec2 to) {
    UiSystem& ui = UiSystem::Instance();
    ui.HandlePointer(0, Screen(from), PointerPhase::Began);
    ui.HandlePointer(0, Screen((from + to) * 0.5f), PointerPhase::Moved);
    ui.HandlePointer(0, Screen(to), PointerPhase::Moved);
    ui.HandlePointer(0, Screen(to), PointerPhase::Ended);
  }
  ScrollView* scroll = nullptr;
  UIRect* content = nullptr;
  UIRect* handle = nullptr;
  int clicks = 0;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsRange) {
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 600.0f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  Drag({540, 860}, {540, 1060});
  EXPECT_NEAR(content->anchoredPosition.y, 200.0f, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 2.0f / 3.0f, 1e-5f);
  Drag({540, 800}, {540, 1150});
  Drag({540, 800}, {540, 1150});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);  // stops at the bottom of the list
  Drag({540, 1150}, {540, 770});
  Drag({540, 1150}, {540, 770});
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);  // and at its top
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonDoesNotClickIt) {
  Drag({540, 1110}, {540, 1112});  // within the drag threshold: a tap
  EXPECT_EQ(clicks, 1);
  Drag({540, 1110}, {540, 1010});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);  // dragged down at the top: stays
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClippedAndCannotBeTapped) {
  content->anchoredPosition.y = -300;  // set out of range by hand: the next late update brings it back
  scroll->LateUpdate();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
  content->anchoredPosition.y = 50;  // the item now spans 1110..1210, the view ends at 1160
  Draw();
  EXPECT_PRED2(Near, PixelAt({540, 1130}), (Color{0, 1, 0, 1}));
  EXPECT_PRED2(Near, PixelAt({540, 1190}), (Color{0, 0, 0, 1}));
  EXPECT_FALSE(UiSystem::Instance().HandlePointer(0, Screen({540, 1190}), PointerPhase::Began));
  UiSystem::Instance().HandlePointer(0, Screen({540, 1190}), PointerPhase::Ended);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ScrollbarHandleShowsTheVisibleShareAndPosition) {
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(handle->anchorMin.y, 0.6f, 1e-5f);
  EXPECT_NEAR(handle->anchorMax.y, 1.0f, 1e-5f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(handle->anchorMin.y, 0.0f, 1e-5f);
  EXPECT_NEAR(handle->anchorMax.y, 0.4f, 1e-5f);
  ScreenRect bar = handle->Rect();
  EXPECT_NEAR(bar.height, 80.0f, 1e-3f);  // 40 % of the 200-pixel bar
}

TEST_F(ScrollViewTest, WheelOverTheViewScrollsByItsStep) {
  UiSystem& ui = UiSystem::Instance();
  ui.HandleWheel(Screen({540, 960}), -2.0f);  // rolled towards the user: further down the list
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2.0f * scroll->wheelStep);
  ui.HandleWheel(Screen({100, 300}), -1.0f);  // beside the view: nothing
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2.0f * scroll->wheelStep);
  ui.HandleWheel(Screen({540, 960}), 5.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f) << "and never past the top";
}

// A flick: the finger moves 10 pixels a frame for six frames and lets go; the list glides on,
// ever slower, and stops by itself.
TEST_F(ScrollViewTest, FlickKeepsItsMomentumAndSlowsDown) {
  UiSystem& ui = UiSystem::Instance();
  Time::unscaledDeltaTime = 1.0f / 60.0f;
  Vec2 at{540, 900};
  ui.HandlePointer(0, Screen(at), PointerPhase::Began);
  for (int frame = 0; frame < 6; ++frame) {
    at.y += 10.0f;
    ui.HandlePointer(0, Screen(at), PointerPhase::Moved);
    scroll->LateUpdate();
  }
  ui.HandlePointer(0, Screen(at), PointerPhase::Ended);
  float released = content->anchoredPosition.y;
  EXPECT_NEAR(released, 50.0f, 1e-3f);  // the first 10 pixels only tell a drag from a tap
  EXPECT_GT(scroll->velocity, 300.0f) << "about 600 pixels a second when it left the finger";
  float last = released, lastStep = 1e9f;
  for (int frame = 0; frame < 600; ++frame) {
    scroll->LateUpdate();
    float step = content->anchoredPosition.y - last;
    EXPECT_LE(step, lastStep + 1e-4f) << "frame " << frame;
    last = content->anchoredPosition.y;
    lastStep = step;
  }
  EXPECT_GT(last, released + 100.0f) << "it glided on";
  EXPECT_LT(last, 600.0f) << "and came to rest before the end";
  EXPECT_EQ(scroll->velocity, 0.0f);
  Time::unscaledDeltaTime = 0.0f;
}
}  // namespace
