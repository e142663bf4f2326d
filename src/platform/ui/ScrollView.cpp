#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiSystem.h"

void ScrollView::Fields(FieldSet<ScrollView>& f) {
  f.Add("content", &ScrollView::content);
  f.Add("scrollbarHandle", &ScrollView::scrollbarHandle);
  f.Add("dragThreshold", &ScrollView::dragThreshold);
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
  return std::max(0.0f, (c->Rect().height - view->Rect().height) / unit);
}

// The content's top edge sits at the view's top at anchored y 0 and moves up as it scrolls.
float ScrollView::VerticalNormalizedPosition() const {
  UIRect* c = ContentRect();
  float range = ScrollRange();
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
  c->anchoredPosition.y += screenDelta.y / (unit > 0.0f ? unit : 1.0f);
  Clamp();
  UpdateScrollbar();
}

void ScrollView::Clamp() {
  if (UIRect* c = ContentRect())
    c->anchoredPosition.y = std::clamp(c->anchoredPosition.y, 0.0f, ScrollRange());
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
  handle->anchorMax = {1.0f, (1.0f - visible) * v + visible};
  handle->sizeDelta = {0.0f, 0.0f};
  handle->anchoredPosition = {0.0f, 0.0f};
}

void ScrollView::LateUpdate() {
  Clamp();
  UpdateScrollbar();
}

void ScrollView::OnDestroy() { UiSystem::Instance().Forget(this); }
