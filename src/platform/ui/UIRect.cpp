/*
 * Resolves widget rectangles to screen pixels by recursion: Rect asks ParentRect, which asks
 * RectOf about the parent, up to a root canvas or an object without a parent, where the full
 * screen is used. Nothing is cached, so a call walks the chain again and sees changes at once.
 */
#include "platform/ui/UIRect.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  // Rectangles that do not overlap give size 0, not a negative one: spans 0..100 and 150..200 give
  // x 150, width 0.
  float x0 = std::max(x, o.x);
  float y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width);
  float y1 = std::min(y + height, o.y + o.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UIRect::Fields(FieldSet<UIRect>& f) {
  f.Add("anchorMin", &UIRect::anchorMin);
  f.Add("anchorMax", &UIRect::anchorMax);
  f.Add("pivot", &UIRect::pivot);
  f.Add("anchoredPosition", &UIRect::anchoredPosition);
  f.Add("sizeDelta", &UIRect::sizeDelta);
}

namespace {
ScreenRect FullScreen() {
  return {0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Leaves out the object's own scale, which Rect applies to the size only and UnitScale multiplies
// in.
float ScaleAbove(const Object& o) {
  Canvas* canvas = Canvas::Of(o);
  float s = canvas ? canvas->ScaleFactor() : 1.0f;
  // Scales between the canvas and this object shrink or grow everything inside them.
  for (const Object* at = o.Parent(); at && at->GetComponent<Canvas>() == nullptr; at = at->Parent())
    s *= at->transform.GetLocalScale().x;
  return s;
}
}  // namespace

ScreenRect UIRect::RectOf(const Object& o) {
  // A canvas fills the screen, whatever rect it carries.
  if (o.GetComponent<Canvas>() && Canvas::Of(o)->IsRoot()) return FullScreen();
  if (auto* r = o.GetComponent<UIRect>()) return r->Rect();
  return ParentRect(o);
}

ScreenRect UIRect::ParentRect(const Object& o) {
  Object* parent = o.Parent();
  return parent ? RectOf(*parent) : FullScreen();
}

float UIRect::UnitScale() const { return ScaleAbove(GetObject()) * GetTransform().GetLocalScale().x; }

ScreenRect UIRect::Rect() const {
  const Object& o = GetObject();
  if (o.GetComponent<Canvas>() && Canvas::Of(o)->IsRoot()) return FullScreen();
  ScreenRect p = ParentRect(o);
  float unit = ScaleAbove(o);
  Vec3 own = GetTransform().GetLocalScale();
  Vec2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  Vec2 size = (hi - lo) + sizeDelta * unit;
  // In a 1000 x 500 parent at the origin, with centred anchors and pivot, unit 2, position (10,
  // 0), size 100 x 100 and own scale 1, the pivot lands at (520, 250) and the result is (420, 150,
  // 200, 200).
  Vec2 pivotAt = lo + Vec2{(hi.x - lo.x) * pivot.x, (hi.y - lo.y) * pivot.y} + anchoredPosition * unit;
  // Applied after the pivot is placed, so scaling a widget leaves its pivot where it is.
  size = {size.x * own.x, size.y * own.y};
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Vec2 UIRect::ScreenPointToLocalPoint(Vec2 screen) const {
  ScreenRect r = Rect();
  Vec2 pivotAt{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
  float unit = UnitScale();
  return (screen - pivotAt) / (unit > 0.0f ? unit : 1.0f);
}
