#pragma once

#include "platform/content/FieldSet.h"
#include "platform/physics/Collider.h"

// A circle; under uneven scale it takes the larger of the two factors.
class CircleCollider : public Collider {
 public:
  float Radius() const { return radius_; }  // world units before scaling
  void SetRadius(float radius);

  void BuildShape(Vec3 lossyScale, ColliderShape& out) const override;
  static void Fields(FieldSet<CircleCollider>& f);

 protected:
  std::array<float, 2> Dimensions() const override { return {radius_, 0.0f}; }

 private:
  float radius_ = 0.5f;
};
