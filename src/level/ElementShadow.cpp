/*
 * Creates a shadow object for an owner and keeps it in place. Make positions it once, and Follow
 * repeats that and copies the rotation if movement was asked for.
 */
#include "level/ElementShadow.h"

#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void ElementShadow::Make(const TemplateName& templ, Object& owner, float dis, const SpriteName& sprite,
                         bool movement) {
  // Leaving here keeps shadow_ null, so Get returns null and Follow does nothing.
  if (!GameSettings::shadow || templ.name.empty()) return;
  Object& s = SceneLoader::Instantiate(templ.name, owner.GetScene(), owner.transform.GetPosition(), 0.0f);
  if (auto* r = s.GetComponent<SpriteRenderer>(); r && !sprite.name.empty()) r->sprite = sprite;
  shadow_ = &s;
  owner_ = &owner;
  dis_ = dis;
  movement_ = movement;
  Place();
}

void ElementShadow::Follow() {
  // Make sets both pointers together, so a live shadow means owner_ is set.
  if (!movement_ || !Get() || owner_->IsDestroyed()) return;
  Place();
  shadow_->transform.SetRotation(owner_->transform.GetRotation());
}

Object* ElementShadow::Get() const { return shadow_ && !shadow_->IsDestroyed() ? shadow_ : nullptr; }

void ElementShadow::Place() {
  Vec3 p = owner_->transform.GetPosition();
  // An owner at (3, 5) with dis_ 0.02 puts the shadow at (2.98, 4.98).
  shadow_->transform.SetPosition({p.x - dis_, p.y - dis_, kDepth});
  shadow_->transform.SetLocalScale(owner_->transform.GetLossyScale());
}
