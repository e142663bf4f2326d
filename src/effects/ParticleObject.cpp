#include "effects/ParticleObject.h"

#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

void ParticleObject::Fields(FieldSet<ParticleObject>& f) { f.Add("ps", &ParticleObject::ps); }

// Templates cannot name their own object, so an unset `ps` means the one beside it.
void ParticleObject::Start() {
  if (ps.path.empty() && !ps) ps.Set(GetComponent<ParticleSystem>());
}

void ParticleObject::Update() {
  if (ParticleSystem* system = ps.get(); system && !system->IsPlaying()) GetObject().SetActive(false);
}
