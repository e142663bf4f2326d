#include "game/GameComponents.h"

#include "game/demo/DemoMover.h"
#include "game/demo/DemoZone.h"
#include "platform/content/FieldSet.h"

namespace {
void RegisterDemoComponents() {
  RegisterComponent<DemoMover>("DemoMover");
  RegisterComponent<DemoZone>("DemoZone");
}
}  // namespace

void RegisterGameComponents() {
  RegisterDemoComponents();
}
