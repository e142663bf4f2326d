#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

// Stretches the black sprite on its object over the main camera's whole view,
// behind everything else.
class BlackScreen : public Component {
 public:
  static constexpr float depth = -49.0f;  // z of the stretched sprite

  void Awake() override;

  // The local scale that makes a sprite of w × v world units cover a camera of
  // orthographic size h on a screen of width × height pixels.
  static Vec3 CoverScale(float h, int width, int height, float w, float v);
};
