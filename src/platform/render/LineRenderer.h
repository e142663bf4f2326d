#pragma once

#include "platform/content/FieldSet.h"
#include "platform/render/Drawable.h"

// A straight band between two points, such as a rope or a laser.
class LineRenderer : public Drawable {
 public:
  Vec3 startPoint;     // world units (object-local when useWorldSpace is false)
  Vec3 endPoint;       // world units (object-local when useWorldSpace is false)
  float width = 0.1f;  // world units
  Color color;
  bool useWorldSpace = true;

  static void Fields(FieldSet<LineRenderer>& f);

  // Index 0 is the start, 1 the end; other indices are ignored.
  void SetPosition(int index, Vec3 point);
  Vec3 GetPosition(int index) const { return index == 0 ? startPoint : endPoint; }
  Vec3 WorldStart() const;
  Vec3 WorldEnd() const;

  float SortDepth() const override;
  void Draw(DrawContext& ctx) override;
};
