/*
 * Advances a transform by one frame along a described path. Step picks the motion from the path's
 * kind and hands the work to the matching helper. The track is rebuilt from start, pos1 and pos2
 * on each call, so what carries over between frames is the transform and the caller's move1.
 */
#include "level/ElementMotion.h"

#include "level/OrbitMotion.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

void ElementMotion::Step(Transform& t, const Path& path, float amount, bool& move1) {
  switch (path.kind) {
    case Kind::Horizontal:
    case Kind::Vertical: {
      bool vertical = path.kind == Kind::Vertical;
      TrackMotion track =
          TrackMotion::Around(TrackMotion::AxisOf(path.start, vertical), path.pos1, path.pos2);
      Shuttle(t, vertical, track, amount, move1);
      break;
    }
    case Kind::Rotation:
      if (path.target)
        TurnAndOrbit(t, path.target->transform.GetPosition(), amount);
      else
        t.SetLocalRotation(t.GetLocalRotation() + amount);
      break;
    case Kind::Follow:
      if (path.target) Follow(t, path.target->transform.GetPosition(), path.relativeX, path.relativeY);
      break;
  }
}

void ElementMotion::Shuttle(Transform& t, bool vertical, const TrackMotion& track, float d, bool& move1) {
  Vec3 p = t.GetPosition();
  float axis = TrackMotion::Moved(TrackMotion::AxisOf(p, vertical), d, move1);
  // With start 1 and pos1 2 the upper end is 3: a step of 0.3 from 2.9 reaches 3.2, is set back to
  // 3, and move1 flips.
  axis = track.TurnAtEnds(axis, move1);
  t.SetPosition(TrackMotion::WithAxis(p, vertical, axis));
}

void ElementMotion::TurnAndOrbit(Transform& t, Vec3 centre, float degrees) {
  t.SetLocalRotation(t.GetLocalRotation() + degrees);
  OrbitMotion::Orbit(t, centre, degrees);
}

void ElementMotion::Follow(Transform& t, Vec3 target, float relativeX, float relativeY) {
  Vec3 p = t.GetPosition();
  t.SetPosition({target.x + relativeX, target.y + relativeY, p.z});
}
