/*
 * Builds a box shape from size, offset and world scale.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  MarkChanged();
}

// A negative scale mirrors the offset, while the half extents stay positive: size 2 at scale -3
// gives 3.
void BoxCollider::BuildShape(Vec3 s, ColliderShape& out) const {
  Vec2 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f};
  Vec2 offset = Offset();
  out.SetBox(half, {offset.x * s.x, offset.y * s.y});
}

void BoxCollider::Fields(FieldSet<BoxCollider>& f) {
  f.Add("size", &BoxCollider::size_);
  SharedFields(f);
}
