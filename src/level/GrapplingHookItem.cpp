#include "level/GrapplingHookItem.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void GrapplingHookItem::Fields(FieldSet<GrapplingHookItem>& f) {
  using B = OrbBase;
  using G = GrapplingHookItem;
  f.Add("direction", &B::direction).Add("pos", &B::pos).Add("look", &B::look);
  f.Add("maxSize", &B::maxSize).Add("minSize", &B::minSize).Add("increaseSpeed", &B::increaseSpeed);
  f.Add("moveSpeed", &B::moveSpeed).Add("pos1", &B::pos1).Add("pos2", &B::pos2);
  f.Runtime("alpha", &B::alpha)
      .Runtime("increaseSize", &B::increaseSize)
      .Runtime("destroying", &B::destroying);
  f.Runtime("start", &B::start).Runtime("move1", &B::move1).Add("right", &B::right);
  f.Add("sprite1", &G::sprite1).Add("sprite2", &G::sprite2).Add("startTimer", &G::startTimer);
  f.Runtime("timer", &G::timer).Runtime("spriteRenderer", &G::spriteRenderer);
  f.Runtime("color", &B::color).Runtime("relativeX", &B::relativeX).Runtime("relativeY", &B::relativeY);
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
    return;
  }
  if (spriteRenderer) spriteRenderer->sprite = spriteRenderer->sprite == sprite1 ? sprite2 : sprite1;
  timer = startTimer;
}
