#pragma once

// A rectangle in screen pixels with y from the top, the way frames are drawn.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};
