/*
 * Queues text labels per overlay and replays them in call order through one painter shared by
 * every overlay, which is empty until a painter is installed.
 */
#include "platform/render/Overlay.h"

namespace {
Overlay::LabelPainter& Painter() {
  static Overlay::LabelPainter painter;
  return painter;
}
}  // namespace

void Overlay::Label(float x, float y, const std::string& text, int size, Color color) {
  labels_.push_back({x, y, text, size, color});
}

void Overlay::Paint(RenderDevice& device) const {
  if (!Painter()) return;
  for (const LabelCall& l : labels_) Painter()(device, l);
}

void Overlay::SetLabelPainter(LabelPainter painter) { Painter() = std::move(painter); }
