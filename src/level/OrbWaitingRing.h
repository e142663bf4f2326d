#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// The dashed ring around an orb that is not active yet: it tells the player
// to pass through once before the orb can be collected, and goes away as
// soon as the orb on the parent object turns active.
class OrbWaitingRing : public Component {
 public:
  static void Fields(FieldSet<OrbWaitingRing>&) {}

  void LateUpdate() override;
};
