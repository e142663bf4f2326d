/*
 * Turns an object about itself and, where set, moves it to and fro on a track or round another
 * object. Start settles the signed speed, the look, the track markers and the shadow. Update then
 * works from that signed speed, so a change of sign from outside reverses the spin at once.
 */
#include "level/Spin.h"

#include <cmath>

#include "effects/ShadowObject.h"
#include "level/ElementMotion.h"
#include "level/OrbitMotion.h"
#include "level/TrackMarkers.h"
#include "level/TrackMotion.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void Spin::Fields(FieldSet<Spin>& f) {
  f.Required("shadow", &Spin::shadow)
      .Add("direction", &Spin::direction)
      .Add("spinDirection", &Spin::spinDirection);
  f.Required("fastColor", &Spin::fastColor).Required("medifastColor", &Spin::medifastColor);
  f.Add("spinSpeed", &Spin::spinSpeed).Add("moveSpeed", &Spin::moveSpeed);
  f.Add("pos1", &Spin::pos1).Add("pos2", &Spin::pos2).Add("right", &Spin::right).Add("pos", &Spin::pos);
  f.Required("moveIndicator", &Spin::moveIndicator).Required("lineIndicator", &Spin::lineIndicator);
  f.Runtime("start", &Spin::start).Add("changeSprite", &Spin::changeSprite);
  f.Add("changeDirection", &Spin::changeDirection).Add("move1", &Spin::move1);
}

void Spin::Start() {
  // Replaces any loaded value: `right` alone decides the first way of travel.
  move1 = true;
  start = GetTransform().GetPosition();
  // From here on the sign alone carries the sense; spinDirection is not read again.
  if (spinDirection == SpinType::Anticlockwise) spinSpeed = -spinSpeed;
  // Must come before the shadow is made, since the shadow is given the sprite that this step may
  // replace.
  SetUpLook();
  if (moveSpeed > 0.0f && OnTrack()) SetUpTrackMarkers();
  if (!right) move1 = false;
  SpriteRenderer* r = OwnRenderer();
  bool moves = moveSpeed > 0.0f || direction == Direction::Rotation;
  shadow_.Set(ShadowObject::Make(shadow, GetObject(), kShadowDis, r ? r->sprite : SpriteName{}, moves));
  if (direction == Direction::Rotation && !pos)
    Log::Error("Spin on \"" + GetObject().Path() + "\" orbits but has no pos: it stays in place");
}

void Spin::SetUpLook() {
  SpriteRenderer* r = OwnRenderer();
  if (!r) return;
  // The colour is chosen once, from the magnitude; later reversals keep it.
  if (std::fabs(spinSpeed) >= kMediumSpeed) r->color = medifastColor;
  // Tested after the medium limit so that it wins: a speed of 300 passes both and ends with the
  // fast colour.
  if (std::fabs(spinSpeed) >= kFastSpeed) r->color = fastColor;
  if (changeDirection) r->sprite = changeSprite;
}

// With pos1 2 and pos2 1 the line's scale is (3 - 0.6) * 100 - 16.8 = 223.2, about 2.23 units of
// the 3-unit track.
void Spin::SetUpTrackMarkers() {
  TrackMarkers m;
  m.marker = moveIndicator;
  m.line = lineIndicator;
  m.vertical = direction == Direction::Vertical;
  m.start = start;
  m.pos1 = pos1;
  m.pos2 = pos2;
  m.z = start.z + 0.01f;
  // The line sprite is 0.01 units per scale unit; the ends leave room for the markers.
  m.lineScale = {0.6f, (pos1 + pos2 - 0.6f) * 100.0f - 16.8f, 1.0f};
  m.Place(GetObject().GetScene());
}

void Spin::Update() {
  float sdt = Time::deltaTime * GameSettings::gameSpeed;
  Transform& t = GetTransform();
  t.SetLocalRotation(t.GetLocalRotation() + spinSpeed * sdt);
  // An orbit turns the top by its own angle as well, added to the spin above, and skips a frame in
  // which the rotation is exactly 0°.
  if (OnTrack())
    Travel(moveSpeed * sdt);
  else if (Object* centre = pos.get())
    OrbitMotion::Orbit(t, centre->transform.GetPosition(), moveSpeed * sdt);
}

void Spin::Travel(float d) {
  bool vertical = direction == Direction::Vertical;
  // Rebuilt from `start` in each frame, so the track does not drift with the top's position.
  TrackMotion track = TrackMotion::Around(TrackMotion::AxisOf(start, vertical), pos1, pos2);
  ElementMotion::Shuttle(GetTransform(), vertical, track, d, move1);
}

SpriteRenderer* Spin::OwnRenderer() const { return GetObject().GetComponent<SpriteRenderer>(); }
