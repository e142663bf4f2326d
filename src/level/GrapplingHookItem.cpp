/*
 * Adds a two-picture blink to an orb: Start shows sprite1 and loads the timer, and BeforeMotion
 * counts it down and swaps.
 */
#include "level/GrapplingHookItem.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void GrapplingHookItem::Fields(FieldSet<GrapplingHookItem>& f) {
  using G = GrapplingHookItem;
  SharedFields(f);  // an orb's fields, but it is always active
  f.Add("sprite1", &G::sprite1).Add("sprite2", &G::sprite2).Add("startTimer", &G::startTimer);
  f.Runtime("timer", &G::timer).Runtime("spriteRenderer", &G::spriteRenderer);
}

void GrapplingHookItem::Operations(OperationSet<GrapplingHookItem>& o) {
  o.Add("Destroy", &GrapplingHookItem::Destroy);
}

void GrapplingHookItem::Start() {
  OrbBase::Start();
  spriteRenderer = OwnRenderer();
  if (spriteRenderer) spriteRenderer->sprite = sprite1;
  timer = startTimer;
}

void GrapplingHookItem::BeforeMotion() {
  if (timer > 0.0f) {
    timer -= Time::deltaTime;
    // The frame that uses up the timer still returns here. With startTimer 0.5 and frames of 0.25
    // s, two frames count down and the third swaps.
    return;
  }
  if (spriteRenderer) spriteRenderer->sprite = spriteRenderer->sprite == sprite1 ? sprite2 : sprite1;
  timer = startTimer;
}
