#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// The character's bubble trail: its emitter sits on the character, a hair in
// front, after everything moved; the bubbles stay where they were born.
class Trail : public Component {
 public:
  static constexpr float kInFront = 0.1f;  // depth added to the character's

  ObjectRef player;  // the character; set by the character's set-up

  static void Fields(FieldSet<Trail>& f);

  void LateUpdate() override;
};
