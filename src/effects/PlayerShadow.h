#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// The character's drop shadow: a hair down-left of it, at a fixed depth
// behind it, turned and scaled as the character is, after everything moved.
class PlayerShadow : public Component {
 public:
  static constexpr float kOffset = 0.02f;  // world units down and left
  static constexpr float kDepth = 4.0f;

  ObjectRef player;  // the character it shadows; set by the character's set-up

  static void Fields(FieldSet<PlayerShadow>& f);

  void LateUpdate() override;
};
