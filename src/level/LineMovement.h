#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

class Transform;

// The grappling hook's head: flies straight at its target and says when it has
// arrived. The character sets `target`, clears `reachedTarget`, shows and hides it.
class LineMovement : public Component {
 public:
  static constexpr float kDepth = 7.0f;  // the head flies at this depth, in front of the rope

  Transform* target = nullptr;  // the aimed object, set by the character
  float speed = 10.0f;          // units per second at game speed 1
  bool reachedTarget = false;   // the head sits on the target; cleared by the character

  static void Fields(FieldSet<LineMovement>& f);

  void Update() override;
};
