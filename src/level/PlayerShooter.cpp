/*
 * Puts the gun under the pointer, then runs a reload cycle on canShoot and timer. Following comes
 * first because a shot starts from the gun's position.
 */
#include "level/PlayerShooter.h"

#include "level/Bullet.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void PlayerShooter::Fields(FieldSet<PlayerShooter>& f) {
  f.Runtime("mousePosition", &PlayerShooter::mousePosition).Required("bullet", &PlayerShooter::bullet);
  f.Add("canShoot", &PlayerShooter::canShoot).Add("timer", &PlayerShooter::timer);
}

void PlayerShooter::Update() {
  FollowPointer();
  if (canShoot) {
    Shoot();
    canShoot = false;
    timer = kReload;
    // The firing frame already counts towards the reload.
    timer -= Time::deltaTime;
  } else if (timer > 0.0f) {
    timer -= Time::deltaTime;
  } else {
    // Only readies the gun; the shot itself comes in the next frame.
    canShoot = true;
  }
}

void PlayerShooter::FollowPointer() {
  // Without a main camera the last pointer position stays in use.
  if (Camera* cam = Camera::Main())
    mousePosition = cam->ScreenToWorldPoint({Input::mousePosition.x, Input::mousePosition.y, 0.0f});
  Transform& t = GetTransform();
  t.SetPosition({Mathf::Clamp(mousePosition.x, -kLimitX, kLimitX), t.GetPosition().y, 0.0f});
}

void PlayerShooter::Shoot() {
  // With no bullet named nothing is created, though the caller still starts the reload.
  if (bullet.name.empty()) return;
  Vec3 p = GetTransform().GetPosition();
  Object& shot =
      SceneLoader::Instantiate(bullet.name, GetObject().GetScene(), {p.x, p.y + kMuzzle, 0.0f}, 0.0f);
  if (auto* b = shot.GetComponent<Bullet>()) b->moveSpeed = kBulletSpeed;
}
