#pragma once

// The size of the drawing surface in pixels: the phone's screen, or the
// logical size of the desktop window that emulates one.
class Screen {
 public:
  static int width;   // pixels
  static int height;  // pixels

  static float Aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
  // Height over width in single precision, as the tall-screen rules compare it; 0 without a width.
  static float Ratio() { return width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 0.0f; }
};
