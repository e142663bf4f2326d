/*
 * Stateless angle helpers, in degrees, for the character's heading and rotation.
 */
#include "player/PlayerMath.h"

#include <cmath>

float PlayerMath::Normalize360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0.
  return d >= 360.0f ? 0.0f : d;
}

float PlayerMath::SnapToGrid(float degrees, float grid) { return Mathf::RoundToEven(degrees / grid) * grid; }

float PlayerMath::SlerpAngle(float from, float to, float t) {
  return from + Mathf::DeltaAngle(from, to) * Mathf::Clamp01(t);
}

void PlayerMath::TurnDistances(float current, float target, float& a, float& b) {
  // From 350 to 10, a is 20 and b is 340.
  a = current <= target ? target - current : 360.0f - current + target;
  b = current > target ? current - target : 360.0f - target + current;
}

Vec3 PlayerMath::FreeHeading(float theta) {
  float rad = theta * Mathf::Deg2Rad;
  return -Vec3(std::cos(rad), std::sin(rad), 0.0f);
}
