#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"

// A hazard, tagged "Obstacle", that turns on the spot; the character loses on touching it.
class Obstacle : public Component {
 public:
  TemplateName shadow;         // drop shadow copied at set-up while shadows are on
  float rotationSpeed = 0.0f;  // degrees per second; positive turns clockwise

  static void Fields(FieldSet<Obstacle>& f);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr float kShadowDis = 0.05f;  // world units down and left
  ObjectHandle shadowLook_;                   // removed with the obstacle
};
