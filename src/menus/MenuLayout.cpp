/*
 * Converts between screen pixels, world points and the reference pixels in which menu panels place
 * their widgets, and adjusts cameras and canvases for tall screens. LocalPosition measures a
 * rectangle from its parent's pivot, and SetLocalPosition builds on that measurement to move it.
 * The setters skip empty references and missing components.
 */
#include "menus/MenuLayout.h"

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/ScreenShape.h"

namespace {
Vec2 PivotOnScreen(const ScreenRect& r, Vec2 pivot) {
  return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

// Where the parent's pivot lies on screen; an object without a rectangle counts from its centre.
Vec2 ParentPivotOnScreen(const UIRect& rect) {
  const Object* parent = rect.GetObject().Parent();
  const UIRect* own = parent ? parent->GetComponent<UIRect>() : nullptr;
  ScreenRect area = UIRect::ParentRect(rect.GetObject());
  return PivotOnScreen(area, own ? own->pivot : Vec2{0.5f, 0.5f});
}

// Screen pixels per reference pixel of the rectangle's anchored position.
float PlacementScale(const UIRect& rect) {
  // The anchored position is not affected by the rectangle's own scale, so that scale is divided
  // out: a unit scale of 3 with an own scale of 1.5 gives 2. A scale of zero falls back to 1,
  // which keeps LocalPosition from dividing by zero.
  float own = rect.GetTransform().GetLocalScale().x;
  float unit = own != 0.0f ? rect.UnitScale() / own : 0.0f;
  return unit > 0.0f ? unit : 1.0f;
}
}  // namespace

float MenuLayout::TallCameraSize(float ratio) {
  if (!ScreenShape::IsTall(ratio)) return 0.0f;
  return ratio >= 2.2f ? 6.0f : 5.5f;
}

Vec2 MenuLayout::LocalPosition(const UIRect& rect) {
  Vec2 at = PivotOnScreen(rect.Rect(), rect.pivot);
  return (at - ParentPivotOnScreen(rect)) / PlacementScale(rect);
}

void MenuLayout::SetLocalPosition(UIRect& rect, Vec2 local) {
  // Shifting by the difference works for any anchors: at local 100 with a target of 140, an
  // anchored 20 becomes 60.
  rect.anchoredPosition = rect.anchoredPosition + (local - LocalPosition(rect));
}

Vec2 MenuLayout::WorldToUISpace(const UIRect& parentCanvas, Vec3 worldPos) {
  Camera* camera = Camera::Main();
  if (!camera) return {};
  Vec3 screen = camera->WorldToScreenPoint(worldPos);
  return parentCanvas.ScreenPointToLocalPoint({screen.x, screen.y});
}

bool MenuLayout::Showing(const ObjectRef& o) {
  Object* object = o.get();
  return object && object->ActiveSelf();
}

void MenuLayout::SetText(const ComponentRef<Text>& label, const std::string& value) {
  if (Text* t = label.get()) t->text = value;
}

void MenuLayout::SetAnchored(Object* o, Vec2 at) {
  if (auto* rect = o ? o->GetComponent<UIRect>() : nullptr) rect->anchoredPosition = at;
}

void MenuLayout::SetMatch(Object* o, float weight) {
  if (auto* canvas = o ? o->GetComponent<Canvas>() : nullptr) canvas->matchWidthOrHeight = weight;
}

void MenuLayout::FitTallCamera(float ratio) {
  float size = TallCameraSize(ratio);
  // The exact comparison holds because TallCameraSize returns a literal 0 for screens that keep
  // their camera size.
  if (size == 0.0f) return;
  if (Object* o = SceneManager::Instance().Find("Main Camera"))
    if (auto* camera = o->GetComponent<Camera>()) camera->orthographicSize = size;
}
