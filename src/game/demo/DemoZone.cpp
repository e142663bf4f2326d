/*
 * Counts the entries into its trigger, shows the count in a label and switches its sprite between
 * two colours. Start sets the idle look and links the button to the mover; from then on the
 * trigger callbacks drive the display.
 */
#include "game/demo/DemoZone.h"

#include <string>

#include "game/demo/DemoMover.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void DemoZone::Fields(FieldSet<DemoZone>& f) {
  f.Add("idleColor", &DemoZone::idleColor).Add("busyColor", &DemoZone::busyColor);
  f.Add("label", &DemoZone::label).Add("button", &DemoZone::button).Add("mover", &DemoZone::mover);
  f.Runtime("visits", &DemoZone::visits);
}

void DemoZone::Start() {
  Paint(false);
  ShowVisits();
  // The link needs both references; without them the zone still counts and changes colour.
  if (!button || !mover) return;
  auto* b = button->GetComponent<Button>();
  auto* m = mover->GetComponent<DemoMover>();
  // The handler keeps a plain pointer, so the mover has to outlive the button's use of it.
  if (b && m) b->onClick = [m] { m->ToggleHold(); };
}

void DemoZone::OnTriggerEnter(Collider&) {
  ++visits;
  Paint(true);
  ShowVisits();
}

void DemoZone::OnTriggerExit(Collider&) { Paint(false); }

void DemoZone::Paint(bool busy) {
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = busy ? busyColor : idleColor;
}

void DemoZone::ShowVisits() {
  if (!label) return;
  if (auto* text = label->GetComponent<Text>()) text->text = "Visits: " + std::to_string(visits);
}
