#include "game/GameComponents.h"

#include "game/demo/DemoMover.h"
#include "game/demo/DemoZone.h"
#include "platform/content/FieldSet.h"
#include "platform/engine/Report.h"
#include "state/GameSettings.h"
#include "state/StateReport.h"

namespace {
void RegisterStateComponents() { RegisterComponent<GameSettings>("GameSettings"); }

void RegisterDemoComponents() {
  RegisterComponent<DemoMover>("DemoMover");
  RegisterComponent<DemoZone>("DemoZone");
}
}  // namespace

void RegisterGameComponents() {
  RegisterStateComponents();
  RegisterDemoComponents();
  // What a `--report` adds beyond the objects.
  Report::AddSection("state", GameStateReport);
  Report::AddSection("store", StoreReport);
}
