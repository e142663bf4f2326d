#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class DemoMover;

// Demo: a trigger zone that lights up while something is inside, counts the
// visits on a label, and lets a button hold the visitor.
class DemoZone : public Component {
 public:
  Color idleColor{0.25f, 0.55f, 0.9f, 0.6f};
  Color busyColor{1.0f, 0.75f, 0.2f, 0.9f};
  ObjectRef label;    // an object with a Text
  ObjectRef button;   // an object with a Button that holds the mover
  ObjectRef mover;    // the object with the DemoMover
  int visits = 0;

  static void Fields(FieldSet<DemoZone>& f);
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Paint(bool busy);
  void ShowVisits();
};
