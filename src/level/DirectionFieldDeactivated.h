#pragma once

#include "level/DirectionFieldBase.h"

// A faded placeholder of a direction sign, tagged "DirectionDeactivated". The
// character cannot use it; once a character has passed through it (its shape
// leaves the trigger zone) it turns into the real sign `directionObject` where
// it stands and removes itself.
class DirectionFieldDeactivated : public DirectionFieldBase {
 public:
  TemplateName directionObject;  // the real sign's template; carries a DirectionField

  static void Fields(FieldSet<DirectionFieldDeactivated>& f);
  static void Operations(OperationSet<DirectionFieldDeactivated>& o);

  void OnTriggerExit(Collider& other) override;
  // Replaces the placeholder by the real sign at its current position.
  void Activate();

 protected:
  void FinishSetUp() override;
};
