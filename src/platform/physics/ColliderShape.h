#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Vec.h"

// The Box2D shape of one collider in its body's frame (offset and scale
// applied), held by value so building one costs no allocation.
struct ColliderShape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  bool isCircle = false;

  void SetBox(Vec2 halfExtents, Vec2 center);
  void SetCircle(float radius, Vec2 center);
  const b2Shape& Get() const;
  b2Shape& Get();
  // Copies the geometry into a live fixture's shape of the same kind.
  void CopyInto(b2Shape& target) const;
};
