/*
 * Shows its sprite only while an orb on the parent object is inactive; without a parent or an orb
 * it stays hidden.
 */
#include "level/OrbWaitingRing.h"

#include "level/OrbBase.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

void OrbWaitingRing::LateUpdate() {
  Object* parent = GetObject().Parent();
  const OrbBase* orb = parent ? parent->GetComponent<OrbBase>() : nullptr;
  if (SpriteRenderer* ring = GetComponent<SpriteRenderer>()) ring->enabled = orb && !orb->isActive;
}
