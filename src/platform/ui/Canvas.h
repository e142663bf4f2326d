#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

// The root of a screen's widgets. Layout is written in reference pixels of a
// 1080 × 1920 portrait screen; the canvas scales them to the real screen,
// blending between matching the width (0) and the height (1) on a log scale.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};  // reference pixels
  float matchWidthOrHeight = 0.0f;             // 0 = follow the width, 1 = follow the height
  int sortingOrder = 0;                        // larger draws later, on top

  static void Fields(FieldSet<Canvas>& f);

  // Screen pixels per reference pixel on a screen of width × height pixels.
  static float ScaleFor(float width, float height, Vec2 reference, float match);
  // The same for the current screen.
  float ScaleFactor() const;
  // The canvas at or above `o`, nearest first; null outside any canvas.
  static Canvas* Of(const Object& o);
  // True when no canvas lies above this one.
  bool IsRoot() const;
};
