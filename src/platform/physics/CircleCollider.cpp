/*
 * Builds a circle shape from radius, offset and world scale.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  MarkChanged();
}

void CircleCollider::BuildShape(Vec3 s, ColliderShape& out) const {
  // Scales 2 and -3 give a factor of 3, so radius 0.5 becomes 1.5; the offset still scales per
  // axis.
  float factor = std::max(std::fabs(s.x), std::fabs(s.y));
  Vec2 offset = Offset();
  out.SetCircle(std::fabs(radius_) * factor, {offset.x * s.x, offset.y * s.y});
}

void CircleCollider::Fields(FieldSet<CircleCollider>& f) {
  f.Add("radius", &CircleCollider::radius_);
  SharedFields(f);
}
