#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// A shot of the gun, tagged "Bullet": grows from nothing, flies up, and goes
// once it leaves the top of the area (or when a target takes it).
class Bullet : public Component {
 public:
  float moveSpeed = 0.0f;     // units per second upwards
  float scalingSpeed = 0.0f;  // scale units per second while it grows

  static constexpr float kFullScale = 0.3f;  // local scale x and y once grown
  static constexpr float kTopY = 9.5f;       // removed above this

  static void Fields(FieldSet<Bullet>& f);

  void Start() override;
  void Update() override;
};
