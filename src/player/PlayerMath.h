#pragma once

#include "platform/core/Vec.h"

// The character's angle arithmetic, in single precision as the game keeps it.
struct PlayerMath {
  // Lengths at or below this count as no direction at all (world units).
  static constexpr float nullDistance = 0.00001f;

  // Degrees brought into 0..360, the way the rotation reads back.
  static float Normalize360(float degrees);
  // The nearest multiple of `grid`; a quotient halfway between two integers goes to the even one.
  static float SnapToGrid(float degrees, float grid);
  // Spherical interpolation about the screen normal: the short way round, t within 0..1.
  static float SlerpAngle(float from, float to, float t);
  // Anticlockwise distance a and clockwise distance b from `current` to `target`.
  static void TurnDistances(float current, float target, float& a, float& b);
  // The free heading vector for travel along the angle `theta`: -(cos θ, sin θ, 0).
  static Vec3 FreeHeading(float theta);
};
