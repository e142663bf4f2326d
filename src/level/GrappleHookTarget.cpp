/*
 * Matches the marker to the aimed object each frame, copying its scale and choosing one picture by
 * its tag for both the marker's own renderer and its child's.
 */
#include "level/GrappleHookTarget.h"

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "state/Tags.h"

void GrappleHookTarget::Fields(FieldSet<GrappleHookTarget>& f) {
  using G = GrappleHookTarget;
  f.Runtime("target", &G::target).Runtime("spriteRenderer", &G::spriteRenderer);
  f.Add("childSpriteRenderer", &G::childSpriteRenderer).Add("spintop", &G::spintop);
  f.Add("directionSign", &G::directionSign);
}

void GrappleHookTarget::Start() { spriteRenderer = GetObject().GetComponent<SpriteRenderer>(); }

void GrappleHookTarget::Update() {
  // An aimed sign may have faded out and gone since the character last aimed.
  if (!Object::Exists(target)) {
    // The pointer does not keep its object alive, so it is dropped before anything reads through
    // it. Scale and pictures stay as they were last set.
    target = nullptr;
    return;
  }
  GetTransform().SetLocalScale(target->GetLocalScale());
  const SpriteName& look = target->GetObject().tag == Tags::spintop ? spintop : directionSign;
  if (spriteRenderer) spriteRenderer->sprite = look;
  if (SpriteRenderer* child = childSpriteRenderer.get()) child->sprite = look;
}
