#pragma once

#include "platform/core/Component.h"

// What a sign knows of the character it turns or carries: its transform (a
// component's), the heading angle the character turns towards, its speed and
// one of its sounds. The character implements it; signs include nothing more.
class SignRider : public Component {
 public:
  float directionAngle = 0.0f;  // degrees the turning approaches

  // Back to the character's own speed: the sign has let go of it.
  virtual void Speed() = 0;
  virtual void PlayDestructionSound() = 0;
};
