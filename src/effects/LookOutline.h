#pragma once

#include "platform/core/Component.h"

// Sits beside the sprite outline on a child of a character look: the outline
// marks a skin, so a co-op player in the standard look of its role has none.
// The child removes itself at creation when its parent is "playerLook" and
// curChar1 is 0, or "playerLook2" and curChar2 is 0. Player 1's code decides
// for every "playerLook", in every mode, as the looks have always behaved.
class LookOutline : public Component {
 public:
  void Awake() override;

  // Whether an outline child under a parent of this name is removed.
  static bool Removes(const Object* parent);
};
