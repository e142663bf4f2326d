/*
 * Formats a frame time in seconds and draws it as a label. It keeps no state: the caller stores
 * the smoothed value and passes it back in.
 */
#include "state/FrameTimeOverlay.h"

#include <cmath>
#include <cstdio>

#include "platform/render/Overlay.h"
#include "platform/ui/OverlayLabels.h"

namespace {
constexpr float kSmoothing = 0.1f;  // share of the new frame time taken each frame

std::string Fixed(double value, int decimals) {
  double scale = decimals == 0 ? 1.0 : 10.0;
  // Rounding first matters for exact ties, which printf alone may round to even: 62.5 becomes 63,
  // not 62.
  double rounded = std::round(value * scale) / scale;  // half away from zero, as the read-out always did
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}
}  // namespace

// From 0.020 with a frame of 0.010 this gives 0.019.
float FrameTimeOverlay::Smooth(float smoothed, float dt) { return smoothed + (dt - smoothed) * kSmoothing; }

std::string FrameTimeOverlay::Format(float deltaTime) {
  double seconds = deltaTime;
  std::string fps = seconds > 0.0 ? Fixed(1.0 / seconds, 0) : std::string("\u221e");
  return Fixed(seconds * 1000.0, 1) + " ms (" + fps + " fps)";
}

// Integer division cuts down: 1080 gives 21, and below 50 the result is 0, so Draw skips the
// label.
int FrameTimeOverlay::LabelHeight(int screenHeight) { return screenHeight * 2 / 100; }

void FrameTimeOverlay::Draw(Overlay& overlay, float deltaTime, int screenWidth, int screenHeight) {
  int h = LabelHeight(screenHeight);
  if (h <= 0) return;
  std::string text = Format(deltaTime);
  float x = static_cast<float>(screenWidth - OverlayLabels::TextWidth(text, h));
  overlay.Label(x < 0.0f ? 0.0f : x, 0.0f, text, h, Color{1, 1, 1, 1});
}
