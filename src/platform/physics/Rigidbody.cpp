#include "platform/physics/Rigidbody.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

// Colliders look the body up once; later changes are announced from here.
void Rigidbody::Awake() {
  for (Collider* c : GetObject().GetComponents<Collider>()) {
    c->rigidbody_ = this;
    c->MarkChanged();
  }
}

void Rigidbody::OnDestroy() {
  for (Collider* c : GetObject().GetComponents<Collider>())
    if (c->rigidbody_ == this) {
      c->rigidbody_ = nullptr;
      c->MarkChanged();
    }
}

void Rigidbody::Fields(FieldSet<Rigidbody>& f) { f.Add("velocity", &Rigidbody::velocity); }
