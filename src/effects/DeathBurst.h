#pragma once

#include "platform/core/Vec.h"

class Object;
class Scene;

// A short puff of specks in the character's colour where it was lost: the
// dying shrink alone is over within a few frames and the character seems to
// vanish. The specks are gone before the level restarts.
class DeathBurst {
 public:
  static constexpr int specks = 24;         // particles in the puff
  static constexpr float lifetime = 0.45f;  // seconds each speck flies; the restart comes at 0.6
  static constexpr float speed = 4.0f;      // world units per second outwards
  static constexpr float size = 0.35f;      // world units across

  // Starts the puff at `at` (world units) in front of what is there.
  static Object& Spawn(Scene& scene, Vec3 at, Color colour);
};
