/*
 * Chooses a button's tint and held picture from its interactable and pressed state, and runs its
 * click handler. A press shows in one way only: through the picture when pressedSprite is named,
 * otherwise through the tint.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiSystem.h"

void Button::Fields(FieldSet<Button>& f) {
  f.Add("interactable", &Button::interactable);
  f.Add("normalColor", &Button::normalColor);
  f.Add("pressedColor", &Button::pressedColor);
  f.Add("disabledColor", &Button::disabledColor);
  f.Add("pressedSprite", &Button::pressedSprite);
}

void Button::Click() {
  // Calling an empty std::function throws, so a button without a handler is passed over.
  if (interactable && onClick) onClick();
}

Color Button::Tint() const {
  // Disabled wins over pressed, also when the button is disabled in mid-press.
  if (!interactable) return disabledColor;
  // A pressed picture already shows the press; darkening it as well looks muddy.
  return pressed_ && pressedSprite.name.empty() ? pressedColor : normalColor;
}

const SpriteName* Button::ShownPressedSprite() const {
  return pressed_ && !pressedSprite.name.empty() ? &pressedSprite : nullptr;
}

void Button::OnDestroy() {
  pressed_ = false;
  UiSystem::Instance().Forget(this);
}
