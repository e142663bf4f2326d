#pragma once

#include <functional>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

// A pressable widget. It clicks when a press begins and ends inside it while
// it is interactable. Its look tints the graphic on the same object: darker
// while held, greyed out while not interactable. With a pressed sprite the
// image on the same object shows that picture while held instead of darkening.
class Button : public Component {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  SpriteName pressedSprite;  // content/sprites/NAME.svg while held; empty = the pressed tint

  static void Fields(FieldSet<Button>& f);

  // Runs onClick when interactable (the pointer path and scripted presses alike).
  void Click();
  Color Tint() const;
  // The held picture, or null when the image should show its own sprite.
  const SpriteName* ShownPressedSprite() const;
  bool IsPressed() const { return pressed_; }

  // Called by the UI system as a finger goes down on, or lets go of, the button.
  void Press() { pressed_ = interactable; }
  void Release() { pressed_ = false; }

  void OnDestroy() override;

 private:
  bool pressed_ = false;
};
