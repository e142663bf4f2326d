#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class PointLight2D;

// A light that breathes and wanders: its radius swings between two limits and
// its object drifts to and fro along one axis. Both on the game clock, not
// slowed by slow motion.
class LIghtObject : public Component {
 public:
  ComponentRef<PointLight2D> light;  // may be empty: the object still drifts
  float minSize = 0.0f;              // smallest radius, world units
  float maxSize = 0.0f;              // largest radius, world units
  float scalingSpeed = 0.0f;         // radius change, world units per second
  float moveSpeed = 0.0f;            // drift, world units per second; 0 = no drift
  float pos1 = 0.0f;                 // drift reach below or left of the start
  float pos2 = 0.0f;                 // drift reach above or right of the start
  bool isMovingHor = true;           // drift along x, else along y
  bool move1 = true;                 // drifting towards + now
  bool isUpscaling = false;          // the radius is growing; it starts by shrinking
  float startPos = 0.0f;             // the drift axis coordinate at the first frame

  static void Fields(FieldSet<LIghtObject>& f);

  void Start() override;
  void Update() override;

  void Pulse(float dt);
  void Drift(float dt);
};
