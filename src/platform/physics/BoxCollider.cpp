#include "platform/physics/BoxCollider.h"

#include <cmath>

void BoxCollider::BuildShape(Vec3 s, ColliderShape& out) const {
  Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  out.SetBox(half, {offset.x * s.x, offset.y * s.y});
}

void BoxCollider::Fields(FieldSet<BoxCollider>& f) {
  f.Add("size", &BoxCollider::size)
      .Add("offset", static_cast<Vec2 BoxCollider::*>(&BoxCollider::offset))
      .Add("isTrigger", static_cast<bool BoxCollider::*>(&BoxCollider::isTrigger))
      .Add("enabled", static_cast<bool BoxCollider::*>(&BoxCollider::enabled));
}
