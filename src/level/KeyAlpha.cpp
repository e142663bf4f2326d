/*
 * Overwrites the object's depth once, keeping its x and y.
 */
#include "level/KeyAlpha.h"

#include "platform/core/Object.h"

void KeyAlpha::Start() {
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  t.SetPosition({p.x, p.y, kDepth});
}
