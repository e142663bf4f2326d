#include "level/Obstacle.h"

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
  shadowLook_.Make(shadow, GetObject(), kShadowDis, r ? r->sprite : SpriteName{}, true);
}

void Obstacle::Update() {
  Transform& t = GetTransform();
  t.SetLocalRotation(t.GetLocalRotation() - GameSettings::gameSpeed * rotationSpeed * Time::deltaTime);
}

void Obstacle::LateUpdate() { shadowLook_.Follow(); }

void Obstacle::OnDestroy() {
  if (Object* s = shadowLook_.Get()) s->GetScene().Destroy(*s);
  shadowLook_ = ElementShadow{};
}
