#pragma once

#include "platform/core/Component.h"

// Brings its object in front of the level pieces at depth -1 on the first frame.
class KeyAlpha : public Component {
 public:
  static constexpr float kDepth = -1.0f;

  void Start() override;
};
