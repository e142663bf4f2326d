#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Vec.h"

class RenderDevice;

// Immediate-mode drawing on top of everything, rebuilt every frame through the
// components' OnGUI hooks (the frame-time read-out uses it). Labels are
// recorded here and painted by the text back end the UI installs.
class Overlay {
 public:
  struct LabelCall {
    float x;  // pixels from the left edge to the label's left side
    float y;  // pixels from the top edge to the label's top side
    std::string text;
    int size;  // font height in pixels
    Color color;
  };
  using LabelPainter = std::function<void(RenderDevice&, const LabelCall&)>;

  void Label(float x, float y, const std::string& text, int size, Color color);
  const std::vector<LabelCall>& Labels() const { return labels_; }
  void Clear() { labels_.clear(); }
  // Paints the recorded labels with the installed painter (none: labels stay unpainted).
  void Paint(RenderDevice& device) const;

  static void SetLabelPainter(LabelPainter painter);

 private:
  std::vector<LabelCall> labels_;
};
