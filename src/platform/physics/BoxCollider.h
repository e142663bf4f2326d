#pragma once

#include "platform/content/FieldSet.h"
#include "platform/physics/Collider.h"

// An axis-aligned box in the object's frame; it turns with the object.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size_; }  // world units before scaling, full width and height
  void SetSize(Vec2 size);

  void BuildShape(Vec3 lossyScale, ColliderShape& out) const override;
  static void Fields(FieldSet<BoxCollider>& f);

 protected:
  std::array<float, 2> Dimensions() const override { return {size_.x, size_.y}; }

 private:
  Vec2 size_{1.0f, 1.0f};
};
