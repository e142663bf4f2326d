/*
 * Turns a hazard about its own centre by an angle scaled to the frame and the game speed, and
 * removes the shadow made at start together with it.
 */
#include "level/Obstacle.h"

#include "effects/ShadowObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void Obstacle::Fields(FieldSet<Obstacle>& f) {
  f.Required("shadow", &Obstacle::shadow).Add("rotationSpeed", &Obstacle::rotationSpeed);
}

void Obstacle::Start() {
  SpriteRenderer* r = GetComponent<SpriteRenderer>();
  ShadowObject* made =
      ShadowObject::Make(shadow, GetObject(), kShadowDis, r ? r->sprite : SpriteName{}, true);
  shadowLook_ = made ? &made->GetObject() : nullptr;
}

void Obstacle::Update() {
  Transform& t = GetTransform();
  // Subtracting makes positive speeds clockwise: 90 at game speed 1 over a 0.02 s frame takes 1.8°
  // off the angle.
  t.SetLocalRotation(t.GetLocalRotation() - GameSettings::gameSpeed * rotationSpeed * Time::deltaTime);
}

void Obstacle::OnDestroy() {
  if (Object* s = shadowLook_.Get()) s->GetScene().Destroy(*s);
  shadowLook_ = nullptr;
}
