/*
 * Wraps a rotation into one turn and lets an element orbit only when the result is not zero.
 */
#include "level/OrbitMotion.h"

#include <cmath>

#include "platform/core/Transform.h"

float OrbitMotion::AxisAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360 in float, which must read as 0.
  return a >= 360.0f ? 0.0f : a;
}

bool OrbitMotion::Orbit(Transform& t, Vec3 centre, float degrees) {
  if (AxisAngle(t.GetRotation()) == 0.0f) return false;
  t.RotateAround(centre, degrees);
  return true;
}
