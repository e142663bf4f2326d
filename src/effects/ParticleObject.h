#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class ParticleSystem;

// A one-shot particle effect that hides its object once its particles are
// done, ready to be shown and played again.
class ParticleObject : public Component {
 public:
  ComponentRef<ParticleSystem> ps;  // the effect's particles; unset: the system on its own object

  static void Fields(FieldSet<ParticleObject>& f);

  void Start() override;
  void Update() override;
};
