#include "platform/ui/Button.h"

#include "platform/ui/UiSystem.h"

void Button::Fields(FieldSet<Button>& f) {
  f.Add("interactable", &Button::interactable);
  f.Add("normalColor", &Button::normalColor);
  f.Add("pressedColor", &Button::pressedColor);
  f.Add("disabledColor", &Button::disabledColor);
}

void Button::Click() {
  if (interactable && onClick) onClick();
}

Color Button::Tint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::OnDestroy() { UiSystem::Instance().Forget(this); }
