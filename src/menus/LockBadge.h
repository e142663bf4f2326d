#pragma once

#include "platform/core/Component.h"

class Button;

// The lock picture on a level button: its image shows exactly while the
// nearest button at or above it cannot be pressed. It follows the button
// after every frame's changes, before anything is drawn.
class LockBadge : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

  // Shows or hides the picture for the button as it is now.
  void Refresh();

 private:
  Button* FindButton() const;
};
