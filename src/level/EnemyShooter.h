#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

class SpriteRenderer;

// A target of the shooting set-up: takes bullets into its trigger zone,
// flashes after each hit and goes once its health is used up.
class EnemyShooter : public Component {
 public:
  float health = 4.0f;  // hits it still takes
  Color damagedColor;   // shown for a moment after a hit
  float timer = 0.0f;   // seconds the hit colour still shows

  // Run-time state, reported.
  SpriteRenderer* spriteRenderer = nullptr;  // the target's own picture

  static constexpr float kFlash = 0.05f;  // seconds of hit colour

  static void Fields(FieldSet<EnemyShooter>& f);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};
