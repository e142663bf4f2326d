/*
 * Scrolls a content rectangle up and down by changing its anchoredPosition.y, held between 0 (top)
 * and ScrollRange (bottom). Drag and Wheel move it at once; LateUpdate then glides, clamps and
 * redraws the scrollbar. Drag sets held_ and adds to dragged_, from which Glide works out the
 * speed, and after Release that speed carries the content on. Offsets and velocity are in
 * reference pixels, while pointer movement arrives in screen pixels.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiSystem.h"

void ScrollView::Fields(FieldSet<ScrollView>& f) {
  f.Add("content", &ScrollView::content);
  f.Add("scrollbarHandle", &ScrollView::scrollbarHandle);
  f.Add("dragThreshold", &ScrollView::dragThreshold);
  f.Add("decelerationRate", &ScrollView::decelerationRate);
  f.Add("wheelStep", &ScrollView::wheelStep);
  f.Runtime("velocity", &ScrollView::velocity);
}

UIRect* ScrollView::ContentRect() const {
  Object* o = content.get();
  return o ? o->GetComponent<UIRect>() : nullptr;
}

UIRect* ScrollView::OwnRect() const { return GetComponent<UIRect>(); }

float ScrollView::ScrollRange() const {
  UIRect* c = ContentRect();
  UIRect* view = OwnRect();
  if (!c || !view) return 0.0f;
  float unit = c->UnitScale();
  if (unit <= 0.0f) return 0.0f;
  // Heights of 3000 and 1000 screen pixels at a unit of 0.5 leave 4000 reference pixels to scroll.
  // Content shorter than the view gives 0 and cannot move.
  return std::max(0.0f, (c->Rect().height - view->Rect().height) / unit);
}

// The content's top edge sits at the view's top at anchored y 0 and moves up as it scrolls.
float ScrollView::VerticalNormalizedPosition() const {
  UIRect* c = ContentRect();
  float range = ScrollRange();
  // 1 is the top and 0 the bottom; content that fits counts as being at the top.
  if (!c || range <= 0.0f) return 1.0f;
  return 1.0f - std::clamp(c->anchoredPosition.y / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
  if (UIRect* c = ContentRect()) c->anchoredPosition.y = (1.0f - Mathf::Clamp01(v)) * ScrollRange();
  UpdateScrollbar();
}

void ScrollView::Drag(Vec2 screenDelta) {
  UIRect* c = ContentRect();
  if (!c) return;
  float unit = c->UnitScale();
  // 20 screen pixels at a unit of 0.5 move the content by 40 reference pixels.
  float moved = screenDelta.y / (unit > 0.0f ? unit : 1.0f);
  c->anchoredPosition.y += moved;
  held_ = true;
  // Several drags may arrive within one frame, so they are summed until Glide reads and resets the
  // total.
  dragged_ += moved;
  Clamp();
  UpdateScrollbar();
}

void ScrollView::Release() { held_ = false; }

void ScrollView::Wheel(float notches) {
  velocity = 0.0f;
  // Positive notches lower y, which goes back towards the top.
  if (UIRect* c = ContentRect()) c->anchoredPosition.y -= notches * wheelStep;
  Clamp();
  UpdateScrollbar();
}

void ScrollView::Clamp() {
  UIRect* c = ContentRect();
  if (!c) return;
  float y = std::clamp(c->anchoredPosition.y, 0.0f, ScrollRange());
  // Compared before the write below, as afterwards the overshoot could no longer be seen.
  if (y != c->anchoredPosition.y) velocity = 0.0f;  // an end stops the glide
  c->anchoredPosition.y = y;
}

// While held, the speed follows the finger (smoothed over a few frames); let go, it decays.
void ScrollView::Glide() {
  float dt = Time::unscaledDeltaTime;
  // A frame without elapsed time would divide by zero below.
  if (dt <= 0.0f) return;
  if (held_) {
    // Dragging 10 pixels in each 0.02 s frame means 500 per second: from rest the speed becomes
    // 250, then 375. A finger held still halves it every frame, so resting before letting go
    // leaves little or no glide.
    velocity = velocity * 0.5f + (dragged_ / dt) * 0.5f;
    dragged_ = 0.0f;
    return;
  }
  // The decay below only shrinks the speed by a factor, so this cut-off, in reference pixels per
  // second, brings it to rest.
  if (std::fabs(velocity) < 1.0f) {
    velocity = 0.0f;
    return;
  }
  if (UIRect* c = ContentRect()) c->anchoredPosition.y += velocity * dt;
  // decelerationRate is the share of speed left after one second; the power makes the decay
  // independent of frame rate. At 0.25, half a second leaves 0.5.
  velocity *= std::pow(decelerationRate, dt);
}

void ScrollView::UpdateScrollbar() {
  Object* h = scrollbarHandle.get();
  UIRect* handle = h ? h->GetComponent<UIRect>() : nullptr;
  UIRect* c = ContentRect();
  UIRect* view = OwnRect();
  if (!handle || !c || !view) return;
  float contentHeight = c->Rect().height;
  float visible = contentHeight > 0.0f ? std::min(1.0f, view->Rect().height / contentHeight) : 1.0f;
  float v = VerticalNormalizedPosition();
  // The handle fills its bar by the visible share and slides along the rest.
  handle->anchorMin = {0.0f, (1.0f - visible) * v};
  // With a quarter visible, the handle spans 0.75 to 1 at the top, 0.375 to 0.625 halfway and 0 to
  // 0.25 at the bottom.
  handle->anchorMax = {1.0f, (1.0f - visible) * v + visible};
  handle->sizeDelta = {0.0f, 0.0f};
  handle->anchoredPosition = {0.0f, 0.0f};
}

void ScrollView::LateUpdate() {
  Glide();
  // Runs even without a glide, since the content or the view may have changed size since the last
  // frame.
  Clamp();
  UpdateScrollbar();
}

void ScrollView::OnDestroy() { UiSystem::Instance().Forget(this); }
