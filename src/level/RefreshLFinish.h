#pragma once

#include "platform/core/Component.h"

// On the level-finish overlay: brings it in front of the camera wherever the
// camera has followed the character to.
class RefreshLFinish : public Component {
 public:
  static constexpr float depth = -50.0f;  // world z, in front of everything in the level

  void RefreshPosition();
};
