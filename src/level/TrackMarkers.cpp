/*
 * Copies a track's two end markers and its line into the scene; the ends come from the same
 * arithmetic as TrackMotion::Around.
 */
#include "level/TrackMarkers.h"

#include "level/TrackMotion.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"

void TrackMarkers::Place(Scene& scene) const {
  float lower = TrackMotion::AxisOf(start, vertical) - pos2;
  float upper = TrackMotion::AxisOf(start, vertical) + pos1;
  Vec3 base{start.x, start.y, z};
  float lowerTurn = vertical ? 180.0f : 90.0f;
  float upperTurn = vertical ? 0.0f : 270.0f;
  Object& low =
      SceneLoader::Instantiate(marker.name, scene, TrackMotion::WithAxis(base, vertical, lower), lowerTurn);
  Object& high =
      SceneLoader::Instantiate(marker.name, scene, TrackMotion::WithAxis(base, vertical, upper), upperTurn);
  // The line is centred between the ends, not on the start: start 3, pos1 4 and pos2 2 give ends 7
  // and 1, middle 4.
  Vec3 middle = TrackMotion::WithAxis(base, vertical, (lower + upper) / 2.0f);
  Object& l = SceneLoader::Instantiate(line.name, scene, middle, vertical ? 0.0f : 90.0f);
  if (markerScale) {
    low.transform.SetLocalScale(*markerScale);
    high.transform.SetLocalScale(*markerScale);
  }
  l.transform.SetLocalScale(lineScale);
}
