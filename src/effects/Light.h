#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class PointLight2D;

// A light that grows and shrinks in step with the object it watches: its
// radius keeps the ratio of that object's x scale to its first-frame scale.
class Light : public Component {
 public:
  ObjectRef transform;                 // the object whose local x scale drives the light
  ComponentRef<PointLight2D> light2D;  // the light on the same object, found at the first frame
  float startScale = 0.0f;             // watched x scale at the first frame
  float startRadius = 0.0f;            // light radius at the first frame, world units
  float percent = 0.0f;                // watched scale over its start scale

  static void Fields(FieldSet<Light>& f);

  void Start() override;
  void Update() override;
};
