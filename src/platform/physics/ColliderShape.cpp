/*
 * Builds a box or circle for Box2D along with the bounds HeldPoses checks against the tree; Get
 * serves new fixtures, CopyInto live ones.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>

namespace {
// Box2D rejects degenerate polygons; a flat or empty shape keeps a sliver.
constexpr float minExtent = b2_linearSlop;
}  // namespace

void ColliderShape::SetBox(Vec2 halfExtents, Vec2 center) {
  isCircle = false;
  float hx = std::max(halfExtents.x, minExtent);
  float hy = std::max(halfExtents.y, minExtent);
  polygon.SetAsBox(hx, hy, b2Vec2(center.x, center.y), 0.0f);
  // Takes the clamped extents, so half extents of 0 by 2 are recorded as minExtent by 2, like the
  // polygon.
  bounds = {center, {hx, hy}, polygon.m_radius};
}

void ColliderShape::SetCircle(float radius, Vec2 center) {
  isCircle = true;
  circle.m_radius = std::max(radius, minExtent);
  circle.m_p.Set(center.x, center.y);
  // The radius is all skin, so rotation never changes the reach.
  bounds = {center, {}, circle.m_radius};
}

const b2Shape& ColliderShape::Get() const {
  if (isCircle) return circle;
  return polygon;
}

b2Shape& ColliderShape::Get() {
  if (isCircle) return circle;
  return polygon;
}

void ColliderShape::CopyInto(b2Shape& target) const {
  if (isCircle) {
    auto& c = static_cast<b2CircleShape&>(target);
    c.m_radius = circle.m_radius;
    c.m_p = circle.m_p;
    return;
  }
  // Unchecked cast: the target must already be a polygon. The broad phase learns of the new
  // outline only from a later SetTransform.
  auto& p = static_cast<b2PolygonShape&>(target);
  p.m_count = polygon.m_count;
  p.m_centroid = polygon.m_centroid;
  for (int i = 0; i < polygon.m_count; ++i) {
    p.m_vertices[i] = polygon.m_vertices[i];
    p.m_normals[i] = polygon.m_normals[i];
  }
}
