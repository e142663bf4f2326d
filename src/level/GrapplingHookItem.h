#pragma once

#include "level/OrbBase.h"

// The grappling-hook pick-up, tagged "GrappleHook". It pulses, moves and fades
// like an orb, and before that blinks between two pictures on the plain frame
// time. It is never inactive. Passing it flips the character's hook (the
// character's side).
class GrapplingHookItem : public OrbBase {
 public:
  SpriteName sprite1;
  SpriteName sprite2;
  float startTimer = 0.0f;  // seconds each picture shows; 0 switches every frame
  float timer = 0.0f;       // seconds left for the current picture
  SpriteRenderer* spriteRenderer = nullptr;

  static void Fields(FieldSet<GrapplingHookItem>& f);
  static void Operations(OperationSet<GrapplingHookItem>& o);

  void Start() override;

 protected:
  // Slow motion does not slow the blink; pause halts it.
  void BeforeMotion() override;
};
