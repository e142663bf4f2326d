#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// The gun of the shooting set-up: follows the pointer along x and fires a
// bullet upwards at most every 0.15 s (plus a frame), on the plain clock.
class PlayerShooter : public Component {
 public:
  Vec3 mousePosition;   // the pointer in world units
  TemplateName bullet;  // copied for each shot
  bool canShoot = true;
  float timer = 0.0f;  // seconds until the gun may fire again

  static constexpr float kLimitX = 2.25f;      // the gun stays inside ±this
  static constexpr float kMuzzle = 0.448f;     // bullets leave this far above the gun
  static constexpr float kBulletSpeed = 6.0f;  // units per second
  static constexpr float kReload = 0.15f;      // seconds between shots

  static void Fields(FieldSet<PlayerShooter>& f);

  void Update() override;

 private:
  void FollowPointer();
  void Shoot();
};
