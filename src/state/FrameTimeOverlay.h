#pragma once

#include <string>

class Overlay;

// The frame-time read-out in the top-right corner: "16.7 ms (60 fps)".
class FrameTimeOverlay {
 public:
  // One smoothing step of the shown frame time towards this frame's `dt` (seconds).
  static float Smooth(float smoothed, float dt);
  // The label for a smoothed frame time in seconds; figures round half away from zero.
  static std::string Format(float deltaTime);
  // Font height of the label: 2 % of the screen height, in whole pixels.
  static int LabelHeight(int screenHeight);
  // Draws the label right-aligned at the top of a screen of width × height pixels.
  static void Draw(Overlay& overlay, float deltaTime, int screenWidth, int screenHeight);
};
