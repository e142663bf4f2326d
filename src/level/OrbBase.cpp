/*
 * Runs a collectible's frame in a fixed order: the subclass hook, the size pulse, the motion, then
 * the fade once it is collected. Start captures the colour, alpha and follow offset that later
 * frames rely on. Destroy only marks the orb; the fade removes the object when alpha has run out.
 */
#include "level/OrbBase.h"

#include "level/ElementMotion.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

void OrbBase::Start() {
  increaseSize = true;
  destroying = false;
  if (SpriteRenderer* r = OwnRenderer()) {
    // Read before the faint look goes on, so that IsActive can bring this colour back.
    color = r->color;
    alpha = r->color.a;
    if (!isActive) r->color = {1.0f, 1.0f, 1.0f, kInactiveAlpha};
  }
  motion.start = GetTransform().GetPosition();
  motion.move1 = right;
  if (direction == Direction::Follow && pos) {
    Vec3 target = pos->transform.GetPosition();
    relativeX = motion.start.x - target.x;
    relativeY = motion.start.y - target.y;
  }
}

void OrbBase::Update() {
  BeforeMotion();
  float sdt = Time::deltaTime * GameSettings::gameSpeed;
  Pulse(sdt);
  Move(sdt);
  if (destroying) Fade(sdt);
}

void OrbBase::Destroy() {
  GetObject().tag = Tags::untagged;
  destroying = true;
}

void OrbBase::IsActive() {
  isActive = true;
  if (SpriteRenderer* r = OwnRenderer()) r->color = color;
}

void OrbBase::ShowAlpha(float a) {
  if (SpriteRenderer* r = OwnRenderer()) r->color.a = a;
}

SpriteRenderer* OrbBase::OwnRenderer() const { return GetComponent<SpriteRenderer>(); }

void OrbBase::Pulse(float sdt) {
  Transform& t = GetTransform();
  Vec3 s = t.GetLocalScale();
  float step = increaseSize ? increaseSpeed * sdt : -increaseSpeed * sdt;
  t.SetLocalScale({s.x + step, s.y + step, s.z});
  // The limits apply to world scale while the step goes into local scale, so a scaled parent
  // changes how long a pulse takes.
  float worldX = t.GetLossyScale().x;
  if (increaseSize && worldX >= maxSize)
    increaseSize = false;
  else if (!increaseSize && worldX <= minSize)
    increaseSize = true;
}

void OrbBase::Move(float sdt) {
  // The cast needs both enums to number their kinds alike.
  motion.Step(GetTransform(), static_cast<ElementMotion::Kind>(direction), pos.get(), sdt, relativeX,
              relativeY);
}

void OrbBase::Fade(float sdt) {
  // At game speed 1 a 0.02 s frame takes 0.2 off alpha; the frame that finds none left destroys
  // the orb.
  if (alpha > 0.0f)
    alpha -= kFadeSpeed * sdt;
  else
    GetObject().GetScene().Destroy(GetObject());
  if (SpriteRenderer* r = OwnRenderer()) r->color = {color.r, color.g, color.b, alpha};
  Transform& t = GetTransform();
  Vec3 s = t.GetLocalScale();
  t.SetLocalScale({s.x + kFadeGrowth * sdt, s.y + kFadeGrowth * sdt, s.z});
}
