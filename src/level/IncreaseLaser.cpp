/*
 * Swings a sprite's colour between two ends: cValue moves by speed times frame time, and
 * otherColor holds its direction.
 */
#include "level/IncreaseLaser.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void IncreaseLaser::Fields(FieldSet<IncreaseLaser>& f) {
  using L = IncreaseLaser;
  f.Runtime("spriteRenderer", &L::spriteRenderer).Runtime("cDefault", &L::cDefault).Add("cOther", &L::cOther);
  f.Add("speed", &L::speed).Add("otherColor", &L::otherColor).Runtime("cValue", &L::cValue);
}

void IncreaseLaser::Start() {
  cValue = 0.0f;
  spriteRenderer = GetObject().GetComponent<SpriteRenderer>();
  // Read once, before Update replaces the renderer's colour with a mix.
  if (spriteRenderer) cDefault = spriteRenderer->color;
}

// The frame that finds the swing at an end only turns it round.
void IncreaseLaser::Update() {
  float d = speed * Time::deltaTime;
  if (otherColor) {
    if (cValue < 1.0f)
      cValue += d;
    else
      otherColor = false;
  } else {
    if (cValue > 0.0f)
      cValue -= d;
    else
      otherColor = true;
  }
  // A step of 0.1 can take cValue from 0.95 to 1.05; only the mix is clamped, not the stored
  // value.
  if (spriteRenderer) spriteRenderer->color = Color::Lerp(cDefault, cOther, Mathf::Clamp01(cValue));
}
