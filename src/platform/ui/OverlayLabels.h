#pragma once

#include <string>

#include "platform/render/Overlay.h"

class RenderDevice;

// Paints the overlay's immediate-mode labels in the game font. Recent labels
// stay rasterised, so a read-out that shows the same figures costs nothing.
class OverlayLabels {
 public:
  static void Paint(RenderDevice& device, const Overlay::LabelCall& label);
  // Pixel width of `text` in the game font at `pixelSize`; 0 when no font is at hand.
  static int TextWidth(const std::string& text, int pixelSize);
  // Labels rasterised so far (tests).
  static int RenderCount();
  static void Clear();
};
