#pragma once

#include "platform/core/Vec.h"

// Travel along one axis between a lower end (start - pos2) and an upper end
// (start + pos1). Level elements shuttle, step and turn with these rules; each
// element decides what its own `right` flag means for the first direction.
struct TrackMotion {
  float lower = 0.0f;  // axis coordinate of the lower end (left or down)
  float upper = 0.0f;  // axis coordinate of the upper end (right or up)

  static TrackMotion Around(float start, float pos1, float pos2) { return {start - pos2, start + pos1}; }

  static float AxisOf(Vec3 v, bool vertical) { return vertical ? v.y : v.x; }
  static Vec3 WithAxis(Vec3 v, bool vertical, float value);
  // p moved by d towards the upper end when `upward`, towards the lower end otherwise.
  static float Moved(float p, float d, bool upward) { return upward ? p + d : p - d; }
  // Still short of `target` in the sense of travel.
  static bool IsShort(float p, float target, bool upward) { return upward ? p < target : p > target; }

  // At the end it moves to, `upward` turns and p stays on that end.
  float TurnAtEnds(float p, bool& upward) const;
  // The next step target; a step that would pass an end goes the other way.
  float NextStep(float p, float step, bool& upward) const;
  // One swipe step on; at an end it stays put and keeps its sense.
  float SwipeStep(float p, float step, bool upward) const;
};
