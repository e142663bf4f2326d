/*
 * Copies the character's place, local rotation and local scale onto its own object in LateUpdate;
 * while no character is set, the object is left as it is.
 */
#include "effects/PlayerShadow.h"

#include "platform/core/Object.h"

void PlayerShadow::Fields(FieldSet<PlayerShadow>& f) { f.Add("player", &PlayerShadow::player); }

void PlayerShadow::LateUpdate() {
  Object* character = player.get();
  if (!character) return;
  Transform& t = GetTransform();
  const Transform& c = character->transform;
  Vec3 p = c.GetPosition();
  t.SetPosition({p.x - kOffset, p.y - kOffset, kDepth});
  t.SetLocalRotation(c.GetLocalRotation());
  t.SetLocalScale(c.GetLocalScale());
}
