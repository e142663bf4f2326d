#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class Camera;
class SpriteCache;
struct RenderBackend;

// An axis-aligned box in world units.
struct WorldBounds {
  Vec2 min;
  Vec2 max;
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Overlaps(const WorldBounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// What a drawable needs for one frame.
struct DrawContext {
  RenderBackend& backend;
  SpriteCache& sprites;
  const Camera& camera;
  // World point → pixel position (y from the top, as frames are drawn).
  Vec2 ToPixels(Vec3 world) const;
  float PixelsPerUnit() const;
};

// A component the engine draws in the world pass. Order: pass, then back to
// front by world z (larger z is farther away), then creation order.
class Drawable : public Component {
 public:
  enum class Pass { World, Light };

  Drawable();
  virtual void Draw(DrawContext& ctx) = 0;
  virtual Pass DrawPass() const { return Pass::World; }
  virtual float SortDepth() const;
  unsigned Sequence() const { return sequence_; }

  // Colour channels 0..1 → bytes for the back end.
  static uint8_t ToByte(float channel);

 private:
  unsigned sequence_;
};
