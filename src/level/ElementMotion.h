#pragma once

#include "level/TrackMotion.h"
#include "platform/core/Vec.h"

class Object;
class Transform;

// The motion that orbs, light orbs, jellies and enemies share: shuttling on a
// track, orbiting a point, following an object. Each element keeps its own
// fields, its own Direction enumeration (same numbering as Kind) and its own
// sense of `right`; these only move the transform.
struct ElementMotion {
  enum class Kind : int { Horizontal = 0, Vertical = 1, Rotation = 2, Follow = 3 };

  struct Path {
    Kind kind = Kind::Horizontal;
    Vec3 start;                      // world position at set-up
    float pos1 = 0.0f;               // units from start to the upper end
    float pos2 = 0.0f;               // units from start to the lower end
    const Object* target = nullptr;  // orbit centre or followed object; none: turns only / stays
    float relativeX = 0.0f;          // offset from the followed object
    float relativeY = 0.0f;
  };

  // One frame of `path` by `amount` (units on a track, degrees of orbit).
  static void Step(Transform& t, const Path& path, float amount, bool& move1);

  // Moves `d` along x (or y) in the sense of `move1`, then applies the end rule:
  // reaching or passing the end it travels to, it turns and stays on that end.
  static void Shuttle(Transform& t, bool vertical, const TrackMotion& track, float d, bool& move1);
  // Turns by `degrees`, then orbits `centre` by the same angle (which turns it
  // once more); standing at exactly 0° after the turn, it does not orbit.
  static void TurnAndOrbit(Transform& t, Vec3 centre, float degrees);
  // Sits at `target` + (relativeX, relativeY), keeping its own z.
  static void Follow(Transform& t, Vec3 target, float relativeX, float relativeY);
};
