/*
 * Counts hits on a target and shows each one briefly. OnTriggerEnter lowers health, tints the
 * sprite and starts the timer; Update restores white when the timer has run out and destroys the
 * target at zero health, so removal waits for the next Update.
 */
#include "level/EnemyShooter.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/Tags.h"

void EnemyShooter::Fields(FieldSet<EnemyShooter>& f) {
  f.Add("health", &EnemyShooter::health).Add("damagedColor", &EnemyShooter::damagedColor);
  f.Add("timer", &EnemyShooter::timer).Runtime("spriteRenderer", &EnemyShooter::spriteRenderer);
}

void EnemyShooter::Start() { spriteRenderer = GetComponent<SpriteRenderer>(); }

void EnemyShooter::Update() {
  if (health <= 0.0f) GetObject().GetScene().Destroy(GetObject());
  if (timer > 0.0f)
    timer -= Time::deltaTime;
  else if (spriteRenderer)
    spriteRenderer->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void EnemyShooter::OnTriggerEnter(Collider& other) {
  Object& shot = other.GetObject();
  if (shot.tag != Tags::bullet) return;
  health -= 1.0f;
  if (spriteRenderer) spriteRenderer->color = damagedColor;
  // Set rather than added: a hit during the flash restarts the full 0.05 seconds.
  timer = kFlash;
  shot.GetScene().Destroy(shot);
}
