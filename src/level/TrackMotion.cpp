/*
 * Axis arithmetic for shuttling, stepping and swiped elements; the caller keeps position and sense
 * of travel between calls.
 */
#include "level/TrackMotion.h"

Vec3 TrackMotion::WithAxis(Vec3 v, bool vertical, float value) {
  if (vertical)
    v.y = value;
  else
    v.x = value;
  return v;
}

float TrackMotion::TurnAtEnds(float p, bool& upward) const {
  if (upward && p >= upper) {
    upward = false;
    return upper;
  }
  if (!upward && p <= lower) {
    upward = true;
    return lower;
  }
  return p;
}

// A step landing exactly on an end is still taken. With upper 5 and step 1, going up from 4 gives
// 5, while 4.5 turns and gives 3.5.
float TrackMotion::NextStep(float p, float step, bool& upward) const {
  if (upward) {
    if (p + step > upper) {
      upward = false;
      return p - step;
    }
    return p + step;
  }
  if (p - step < lower) {
    upward = true;
    return p + step;
  }
  return p - step;
}

float TrackMotion::SwipeStep(float p, float step, bool upward) const {
  if (upward) return p + step > upper ? p : p + step;
  return p - step < lower ? p : p - step;
}
