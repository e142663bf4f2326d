/*
 * Runs an enemy from patrol to removal. Start records the speed and position that later motion
 * refers to and creates the sound and shadow. Each Update then either moves the enemy along its
 * path or, once SetDespawn has set hit, flies it along dir; despawn adds a fade on top of either.
 * The shadow is a separate object, so it is removed explicitly, by SetDespawn or at the latest by
 * OnDestroy.
 */
#include "level/Enemy.h"

#include "effects/ShadowObject.h"
#include "level/ElementMotion.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void Enemy::Fields(FieldSet<Enemy>& f) {
  f.Required("shadow", &Enemy::shadow)
      .Add("direction", &Enemy::direction)
      .Add("moveSpeed", MotionFields::Of<Enemy>(&MotionFields::moveSpeed));
  f.Add("pos1", MotionFields::Of<Enemy>(&MotionFields::pos1))
      .Add("pos2", MotionFields::Of<Enemy>(&MotionFields::pos2))
      .Runtime("normalSpeed", &Enemy::normalSpeed);
  f.Add("despawn", &Enemy::despawn)
      .Runtime("start", MotionFields::Of<Enemy>(&MotionFields::start))
      .Add("move1", MotionFields::Of<Enemy>(&MotionFields::move1));
  f.Add("targetPosition", &Enemy::targetPosition).Add("controller", &Enemy::controller);
  f.Add("speed", &Enemy::speed).Add("nextWaypointDistance", &Enemy::nextWaypointDistance);
  f.Add("currentWaypoint", &Enemy::currentWaypoint).Add("reachedEndOfPath", &Enemy::reachedEndOfPath);
  f.Runtime("_shadow", &Enemy::_shadow).Add("hit", &Enemy::hit).Runtime("dir", &Enemy::dir);
  f.Required("sfxHit", &Enemy::sfxHit).Runtime("sourceHit", &Enemy::sourceHit);
}

void Enemy::Operations(OperationSet<Enemy>& o) {
  o.Add("SetDespawn", &Enemy::SetDespawn).Add("Despawn", &Enemy::Despawn);
}

void Enemy::Start() {
  despawn = false;
  // Taken before other elements change moveSpeed, so the edited value can be restored.
  normalSpeed = motion.moveSpeed;
  motion.start = GetTransform().GetPosition();
  sourceHit =
      GameSettings::AddAudio(GetObject(), sfxHit.name, false, false, GameSettings::sfx ? 1.0f : 0.0f, 30.0f);
  SpriteRenderer* r = GetComponent<SpriteRenderer>();
  ShadowObject* made =
      ShadowObject::Make(shadow, GetObject(), kShadowDis, r ? r->sprite : SpriteName{}, true);
  _shadow = made ? &made->GetObject() : nullptr;
  shadowLook_ = _shadow;
}

void Enemy::Update() {
  float sdt = Time::deltaTime * GameSettings::gameSpeed;
  if (hit)
    Fly(sdt);
  else
    Move(sdt);
  if (despawn) Despawn();
}

void Enemy::OnDestroy() { RemoveShadow(); }

void Enemy::SetDespawn() {
  if (sourceHit) {
    // The volume is set again here, since the sound setting may have changed after Start.
    sourceHit->volume = GameSettings::SfxVolume(1.0f);
    sourceHit->Play();
  }
  // Away from the first character, whichever character hit it.
  Object* player = SceneManager::Instance().Find("Player");
  Vec3 from = player ? player->transform.GetPosition() : GetTransform().GetPosition();
  // For a player at (0, 0) and an enemy at (3, 4) on the same depth this gives (0.6, 0.8). The
  // direction is fixed at the hit and does not follow the player afterwards.
  dir = (GetTransform().GetPosition() - from).Normalized();
  hit = true;
  RemoveShadow();
  for (Collider* c : GetObject().GetComponents<Collider>()) c->SetEnabled(false);
}

void Enemy::Despawn() {
  SpriteRenderer* r = GetComponent<SpriteRenderer>();
  // Without a renderer there is no alpha to lower, so the enemy goes at once.
  if (!r) return Remove();
  // From full alpha the fade takes about 0.2 seconds, 1 divided by kFadeSpeed.
  r->color.a -= kFadeSpeed * Time::deltaTime;
  if (r->color.a <= 0.0f) Remove();
}

void Enemy::Fly(float sdt) {
  GetTransform().Translate(dir * (kFlightSpeed * sdt));
  SpriteRenderer* r = GetComponent<SpriteRenderer>();
  // The flight has no set length: it ends when the sprite is no longer visible.
  if (!r || !r->IsVisible()) Remove();
}

void Enemy::Move(float sdt) {
  // The cast relies on Direction and Kind sharing their numbers; reordering one alone would change
  // how enemies move.
  motion.Step(GetTransform(), static_cast<ElementMotion::Kind>(direction), targetPosition.get(), sdt);
  if (direction != Direction::Rotation) {
    Vec3 p = GetTransform().GetPosition();
    GetTransform().SetPosition({p.x, p.y, kTrackDepth});
  }
}

void Enemy::Remove() { GetObject().GetScene().Destroy(GetObject()); }

void Enemy::RemoveShadow() {
  // The handle is weak, so a second call, as when OnDestroy follows SetDespawn, finds nothing to
  // destroy.
  if (Object* s = shadowLook_.Get()) s->GetScene().Destroy(*s);
  shadowLook_ = nullptr;
  // Forget it at once: the removed shadow is freed at the end of the frame.
  _shadow = nullptr;
}
