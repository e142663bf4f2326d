/*
 * Builds drop shadows from a template and places them relative to the element they follow. Make
 * creates a shadow, fills in its fields and places it at once; Start places it again, which also
 * serves shadows whose fields come from content. After that LateUpdate works only for shadows with
 * movement set. Placing does nothing while the player reference is empty.
 */
#include "effects/ShadowObject.h"

#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void ShadowObject::Fields(FieldSet<ShadowObject>& f) {
  f.Add("disX", &ShadowObject::disX)
      .Add("disY", &ShadowObject::disY)
      .Add("movement", &ShadowObject::movement);
  f.Add("color", &ShadowObject::color)
      .Add("player", &ShadowObject::player)
      .Add("sticky", &ShadowObject::sticky);
}

ShadowObject* ShadowObject::Make(const TemplateName& templ, Object& owner, float dis,
                                 const SpriteName& sprite, bool movement, bool sticky) {
  if (!GameSettings::shadow || templ.name.empty()) return nullptr;
  Object& s = SceneLoader::Instantiate(templ.name, owner.GetScene(), owner.transform.GetPosition(), 0.0f);
  // An empty sprite name leaves the template's own sprite in place.
  if (auto* r = s.GetComponent<SpriteRenderer>(); r && !sprite.name.empty()) r->sprite = sprite;
  auto* shadow = s.GetComponent<ShadowObject>();
  // A template without this component still works, as one is added here.
  if (!shadow) shadow = s.AddComponent<ShadowObject>();
  shadow->disX = shadow->disY = dis;
  shadow->movement = movement;
  shadow->sticky = sticky;
  shadow->player.Set(&owner);
  // Has to come after the assignments above: placing reads player, disX and disY, and the scale
  // depends on sticky.
  shadow->PlaceAndScale();
  return shadow;
}

void ShadowObject::Start() { PlaceAndScale(); }

void ShadowObject::PlaceAndScale() {
  Object* followed = player.get();
  if (!followed) return;
  Place(*followed);
  GetTransform().SetLocalScale(sticky ? Vec3{kStickyScale, kStickyScale, 0.0f}
                                      : followed->transform.GetLossyScale());
}

// Only a moving shadow takes the element's scale again, so a sticky sign's
// small shadow stays small as long as the sign stands still.
void ShadowObject::LateUpdate() {
  Object* followed = player.get();
  if (!movement || !followed) return;
  Place(*followed);
  // PlaceAndScale leaves the rotation alone, so only a shadow with movement set turns with its
  // element.
  GetTransform().SetRotation(followed->transform.GetRotation());
  GetTransform().SetLocalScale(followed->transform.GetLossyScale());
}

void ShadowObject::Place(const Object& followed) {
  Vec3 p = followed.transform.GetPosition();
  // The element's own depth is ignored: one at (3, 2) with offsets of 0.1 puts its shadow at (2.9,
  // 1.9) and depth 10.
  GetTransform().SetPosition({p.x - disX, p.y - disY, kDepth});
}
