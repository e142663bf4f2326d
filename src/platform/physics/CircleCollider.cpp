#include "platform/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

void CircleCollider::BuildShape(Vec3 s, ColliderShape& out) const {
  float factor = std::max(std::fabs(s.x), std::fabs(s.y));
  out.SetCircle(std::fabs(radius) * factor, {offset.x * s.x, offset.y * s.y});
}

void CircleCollider::Fields(FieldSet<CircleCollider>& f) {
  f.Add("radius", &CircleCollider::radius)
      .Add("offset", static_cast<Vec2 CircleCollider::*>(&CircleCollider::offset))
      .Add("isTrigger", static_cast<bool CircleCollider::*>(&CircleCollider::isTrigger))
      .Add("enabled", static_cast<bool CircleCollider::*>(&CircleCollider::enabled));
}
