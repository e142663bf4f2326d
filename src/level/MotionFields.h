#pragma once

#include "level/ElementMotion.h"
#include "platform/core/Vec.h"

// The motion fields that jellies, orbs, light orbs and enemies share, under the
// same content keys in each; the kind of motion and its target stay with the element.
struct MotionFields {
  float moveSpeed = 0.0f;  // units per second on a track, degrees per second for Rotation
  float pos1 = 0.0f;       // units from start to the upper end (right or up)
  float pos2 = 0.0f;       // units from start to the lower end (left or down)
  bool move1 = false;      // current sense of travel: true towards the upper end
  Vec3 start{};            // world position at set-up

  // One frame of this motion of `kind` around `target` (orbit centre or followed object).
  void Step(Transform& t, ElementMotion::Kind kind, const Object* target, float sdt, float relativeX = 0.0f,
            float relativeY = 0.0f) {
    ElementMotion::Path path{kind, start, pos1, pos2, target, relativeX, relativeY};
    ElementMotion::Step(t, path, moveSpeed * sdt, move1);
  }

  // A field of the block, under its content key on the element `T` that holds it as `motion`.
  template <class T, class M>
  static auto Of(M MotionFields::*member) {
    return [member](T& element) -> M& { return element.motion.*member; };
  }
};
