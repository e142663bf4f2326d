/*
 * Shuttles a field along an optional track and, when targets are listed, steps through them on a
 * timer, recolouring itself as it goes. Start notes the origin and the full cycle time before
 * anything moves or counts down. The current target is left in targetPosition.
 */
#include "level/TeleportField.h"

#include "effects/ShadowObject.h"
#include "level/ElementMotion.h"
#include "level/TrackMarkers.h"
#include "level/TrackMotion.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void TeleportField::Fields(FieldSet<TeleportField>& f) {
  using T = TeleportField;
  f.Add("moveDirection", &T::moveDirection)
      .Required("shadow", &T::shadow)
      .Add("targetPosition", &T::targetPosition);
  f.Add("baseField", &T::baseField).Add("baseColor", &T::baseColor).Runtime("start", &T::start);
  f.Add("moveSpeed", &T::moveSpeed).Add("pos1", &T::pos1).Add("pos2", &T::pos2).Add("right", &T::right);
  f.Required("moveIndicator", &T::moveIndicator)
      .Required("lineIndicator", &T::lineIndicator)
      .Add("move1", &T::move1);
  f.Add("targetPositions", &T::targetPositions).Add("colors", &T::colors);
  f.Add("timer", &T::timer).Add("counter", &T::counter).Runtime("origTimer", &T::origTimer);
}

void TeleportField::Start() {
  start = GetTransform().GetPosition();
  // The base is a separate object: it takes baseColor and lends its sprite to the shadow, while
  // the cycle recolours the field's own renderer.
  SpriteRenderer* base = baseField ? baseField->GetComponent<SpriteRenderer>() : nullptr;
  if (base) base->color = baseColor;
  // Saved while still full; Update runs `timer` down and each cycle refills it from here.
  origTimer = timer;
  shadow_.Set(ShadowObject::Make(shadow, GetObject(), kShadowDis, base ? base->sprite : SpriteName{},
                                 moveSpeed > 0.0f));
  if (!right) move1 = true;
  if (moveSpeed > 0.0f) SetUpTrackMarkers();
  if (colors.size() < targetPositions.size())
    Log::Error("TeleportField on \"" + GetObject().Path() + "\" has fewer colors than targetPositions: " +
               "targets without a colour keep the current one");
}

void TeleportField::SetUpTrackMarkers() {
  Vec3 scale = GetTransform().GetLocalScale();
  TrackMarkers m;
  m.marker = moveIndicator;
  m.line = lineIndicator;
  m.vertical = Vertical();
  m.start = start;
  m.pos1 = pos1;
  m.pos2 = pos2;
  m.z = start.z + kMarkerDepth;
  m.markerScale = scale;
  // The track length is cut by the field's y scale: pos1 2, pos2 1 and scale 0.5 give (3 - 0.5) *
  // 100 = 250.
  m.lineScale = {scale.x, (pos1 + pos2 - scale.y) * 100.0f, 1.0f};
  m.Place(GetObject().GetScene());
}

void TeleportField::Update() {
  Travel(moveSpeed * GameSettings::gameSpeed * Time::deltaTime);
  // With an empty list targetPosition keeps its loaded value, and the cycle never indexes into
  // nothing.
  if (!targetPositions.empty()) CycleTarget(Time::deltaTime);
}

void TeleportField::Travel(float d) {
  if (moveSpeed == 0.0f) return;
  TrackMotion track = TrackMotion::Around(TrackMotion::AxisOf(start, Vertical()), pos1, pos2);
  ElementMotion::Shuttle(GetTransform(), Vertical(), track, d, move1);
}

// Runs on the plain frame time: slow motion does not stretch the cycle, pause halts it.
void TeleportField::CycleTarget(float dt) {
  // The frame that brings the timer to zero still returns here; the next one changes the target.
  // Any overshoot is dropped, because the timer is refilled rather than added to.
  if (timer > 0.0f) {
    timer -= dt;
    return;
  }
  timer = origTimer;
  // Three targets run 0, 1, 2, 0. The index advances before it is read, so a counter of 0 makes
  // entry 1 the first change.
  counter = counter + 1 >= static_cast<int>(targetPositions.size()) ? 0 : counter + 1;
  targetPosition = targetPositions[counter];
  if (counter < static_cast<int>(colors.size()))
    if (SpriteRenderer* r = OwnRenderer()) r->color = colors[counter];
}

SpriteRenderer* TeleportField::OwnRenderer() const { return GetObject().GetComponent<SpriteRenderer>(); }
