/*
 * Gives drawables their creation number and default depth, and turns camera results into top-down
 * pixels by flipping y.
 */
#include "platform/render/Drawable.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {
unsigned nextSequence = 0;
}

Drawable::Drawable() : sequence_(nextSequence++) {}

float Drawable::SortDepth() const { return GetTransform().GetPosition().z; }

uint8_t Drawable::ToByte(float channel) {
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1.0 becomes 255.5, cut to 255.
  return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Vec2 DrawContext::ToPixels(Vec3 world) const {
  Vec3 s = camera.WorldToScreenPoint(world);
  return {s.x, static_cast<float>(Screen::height) - s.y};
}

float DrawContext::PixelsPerUnit() const { return camera.PixelsPerUnit(); }
