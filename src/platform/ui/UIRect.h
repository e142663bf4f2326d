#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class Canvas;

// A rectangle on screen in pixels, y counted from the bottom like touches.
struct ScreenRect {
  float x = 0.0f;       // pixels from the left edge
  float y = 0.0f;       // pixels from the bottom edge
  float width = 0.0f;   // pixels
  float height = 0.0f;  // pixels
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  ScreenRect Intersect(const ScreenRect& o) const;
};

// A widget's rectangle, placed inside its parent's rectangle (or the whole
// screen under a canvas): anchors are fractions of the parent, offsets and
// sizes are reference pixels scaled by the canvas.
class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};      // fraction of the parent's size, 0..1 from bottom-left
  Vec2 anchorMax{0.5f, 0.5f};      // fraction of the parent's size, 0..1 from bottom-left
  Vec2 pivot{0.5f, 0.5f};          // fraction of this rect's size
  Vec2 anchoredPosition;           // reference pixels from the anchor point to the pivot
  Vec2 sizeDelta{100.0f, 100.0f};  // reference pixels added to the anchors' span

  static void Fields(FieldSet<UIRect>& f);

  // The rectangle in screen pixels, through every parent rectangle.
  ScreenRect Rect() const;
  // Screen pixels per reference pixel here (canvas scale times the parents' scale).
  float UnitScale() const;
  // A screen point (y from the bottom) in reference pixels relative to the pivot.
  Vec2 ScreenPointToLocalPoint(Vec2 screen) const;
  // The rectangle this one is placed in.
  static ScreenRect ParentRect(const Object& o);
  static ScreenRect RectOf(const Object& o);
};
