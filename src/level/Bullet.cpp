/*
 * Grows a shot from zero scale, moves it upwards each frame and destroys it above kTopY.
 */
#include "level/Bullet.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

void Bullet::Fields(FieldSet<Bullet>& f) {
  f.Add("moveSpeed", &Bullet::moveSpeed).Add("scalingSpeed", &Bullet::scalingSpeed);
}

void Bullet::Start() { GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f}); }

void Bullet::Update() {
  float dt = Time::deltaTime;
  Transform& t = GetTransform();
  Vec3 s = t.GetLocalScale();
  if (s.x < kFullScale) {
    s.x += scalingSpeed * dt;
    s.y += scalingSpeed * dt;
  }
  // The last growth step may overshoot, so it is cut back: at scalingSpeed 1.5, full scale 0.3
  // comes after 0.2 s.
  t.SetLocalScale({std::min(s.x, kFullScale), std::min(s.y, kFullScale), 0.0f});
  Vec3 p = t.GetPosition();
  t.SetPosition({p.x, p.y + moveSpeed * dt, p.z});
  if (t.GetPosition().y > kTopY) GetObject().GetScene().Destroy(GetObject());
}
