/*
 * Steps the hook head towards wherever the target is now, at most one frame's travel at a time,
 * and latches a flag on arrival that nothing here clears.
 */
#include "level/LineMovement.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "state/GameSettings.h"

void LineMovement::Fields(FieldSet<LineMovement>& f) {
  f.Runtime("target", &LineMovement::target).Add("speed", &LineMovement::speed);
  f.Runtime("reachedTarget", &LineMovement::reachedTarget);
}

void LineMovement::Update() {
  // A target that has been removed leaves the head where it is, never arrived.
  if (!Object::Exists(target)) {
    target = nullptr;
    return;
  }
  Vec3 aim = target->GetPosition();
  Transform& t = GetTransform();
  float step = speed * GameSettings::gameSpeed * Time::deltaTime;
  t.SetPosition(Vec3::MoveTowards(t.GetPosition(), {aim.x, aim.y, kDepth}, step));
  Vec3 p = t.GetPosition();
  // Depth stays out of the test: the head makes for kDepth, not for the target's z.
  if (p.x == aim.x && p.y == aim.y) reachedTarget = true;
}
