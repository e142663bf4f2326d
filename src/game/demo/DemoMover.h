#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// Demo: shuttles its object up and down between two heights; a button can hold it.
class DemoMover : public Component {
 public:
  float lowY = -3.0f;   // world units
  float highY = 3.0f;   // world units
  float speed = 1.5f;   // world units per second
  bool holding = false; // stands still while true

  static void Fields(FieldSet<DemoMover>& f);
  void Update() override;
  void ToggleHold() { holding = !holding; }

 private:
  float sense_ = 1.0f;
};
