#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Vec.h"

// The Box2D shape of one collider in its body's frame (offset and scale
// applied), held by value so building one costs no allocation.
struct ColliderShape {
  // Where the shape reaches in its body's frame: an axis-aligned box of half
  // extents `half` about `center` (none for a circle), grown by `skin` on every side.
  struct Bounds {
    Vec2 center{};
    Vec2 half{};
    float skin = 0.0f;
  };

  b2PolygonShape polygon;
  b2CircleShape circle;
  bool isCircle = false;
  Bounds bounds;

  void SetBox(Vec2 halfExtents, Vec2 center);
  void SetCircle(float radius, Vec2 center);
  const b2Shape& Get() const;
  b2Shape& Get();
  // Copies the geometry into a live fixture's shape of the same kind.
  void CopyInto(b2Shape& target) const;
};
