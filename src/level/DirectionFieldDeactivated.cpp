/*
 * Swaps a placeholder for a working sign. OnTriggerExit hands over to Activate when the
 * player-tagged object leaves, and Activate instantiates the template, copies the placeholder's
 * own settings and scale onto it and destroys the placeholder. The template supplies whatever is
 * not copied.
 */
#include "level/DirectionFieldDeactivated.h"

#include "level/DirectionField.h"
#include "level/SignRider.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/Tags.h"

void DirectionFieldDeactivated::Fields(FieldSet<DirectionFieldDeactivated>& f) {
  f.Required("directionObject", &DirectionFieldDeactivated::directionObject);
  SharedFields<DirectionFieldDeactivated>(f, nullptr);
}

void DirectionFieldDeactivated::Operations(OperationSet<DirectionFieldDeactivated>& o) {
  SharedOperations(o);
}

// No shadow: the placeholder shows itself faded, with c keeping full alpha.
void DirectionFieldDeactivated::FinishSetUp() {
  SpriteRenderer* own = OwnRenderer();
  if (!own) return;
  Color faded = own->color;
  faded.a = 0.25f;
  own->color = faded;
  // The base takes the sign's tint but twice its alpha, 0.5 against 0.25.
  if (SpriteRenderer* base = BaseRenderer()) base->color = {faded.r, faded.g, faded.b, 0.5f};
}

void DirectionFieldDeactivated::OnTriggerExit(Collider& other) {
  if (other.GetObject().tag == Tags::player) Activate();
}

void DirectionFieldDeactivated::Activate() {
  Object& self = GetObject();
  if (self.IsDestroyed()) return;  // two characters leaving in one frame make one sign
  Object& copy =
      SceneLoader::Instantiate(directionObject.name, self.GetScene(), GetTransform().GetPosition(), 0.0f);
  // The placeholder's values replace the template's, so one template can serve signs of differing
  // direction and boost.
  if (auto* sign = copy.GetComponent<DirectionField>()) {
    sign->direction = direction;
    sign->speedBoost = speedBoost;
    sign->destructable = destructable;
    sign->automatic = automatic;
    sign->sticky = sticky;
  } else {
    Log::Error("DirectionFieldDeactivated '" + self.Path() + "': template '" + directionObject.name +
               "' has no DirectionField");
  }
  // Runs with or without a DirectionField on the copy: after the logged error the placeholder is
  // still replaced.
  copy.transform.SetLocalScale(GetTransform().GetLocalScale());
  self.GetScene().Destroy(self);
}
