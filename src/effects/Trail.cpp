/*
 * Moves the emitter to the character's position in LateUpdate; while no character is set it stays
 * where it is.
 */
#include "effects/Trail.h"

#include "platform/core/Object.h"

void Trail::Fields(FieldSet<Trail>& f) { f.Add("player", &Trail::player); }

void Trail::LateUpdate() {
  Object* character = player.get();
  if (!character) return;
  Vec3 p = character->transform.GetPosition();
  GetTransform().SetPosition({p.x, p.y, p.z + kInFront});
}
