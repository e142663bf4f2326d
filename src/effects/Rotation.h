#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// A steady spin about the screen normal, on the game clock.
class Rotation : public Component {
 public:
  float rotationSpeed = 80.0f;  // degrees per second, anticlockwise

  static void Fields(FieldSet<Rotation>& f);

  void Update() override;
};
