#pragma once

#include "platform/core/Vec.h"

class Transform;

// Orbit of a level element about a point in the screen plane. The turn axis
// comes from the element's own rotation angle, so an element standing at
// exactly 0° does not orbit in that frame (tops, orbs and enemies share this).
struct OrbitMotion {
  // The element's rotation as a turn axis reads it: degrees in [0, 360).
  static float AxisAngle(float degrees);
  // Orbits `t` about `centre` by `degrees` (positive anticlockwise), turning it
  // by the same angle; false when the axis was null and nothing moved.
  static bool Orbit(Transform& t, Vec3 centre, float degrees);
};
