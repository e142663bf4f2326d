#pragma once

#include "level/OrbBase.h"

// A pulsing collectible, and the key of the barriers: objects tagged "Key",
// "KeyP1" or "KeyP2" carry one. The character reads isActive and alpha and
// calls Destroy, IsActive and ShowAlpha.
class Orb : public OrbBase {
 public:
  static void Fields(FieldSet<Orb>& f) {
    SharedFields(f);
    f.Add("isActive", &OrbBase::isActive);
  }
  static void Operations(OperationSet<Orb>& o) { SharedOperations(o); }
};
