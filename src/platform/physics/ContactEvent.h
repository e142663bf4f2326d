#pragma once

#include <array>

#include "platform/core/Vec.h"

class Collider;

// One contact change seen during a pass, delivered after the step.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  Collider* a = nullptr;  // cleared when the collider goes away before delivery
  Collider* b = nullptr;
  std::array<Vec2, 2> points{};  // world points of a solid contact
  int pointCount = 0;
};
