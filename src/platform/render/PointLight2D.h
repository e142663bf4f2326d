#pragma once

#include "platform/content/FieldSet.h"
#include "platform/render/Drawable.h"

// A 2D point light: an additive round glow that brightens whatever lies under
// it, strongest at its centre and gone at the outer radius.
class PointLight2D : public Drawable {
 public:
  Color color;               // the light's colour; alpha scales it too
  float outerRadius = 1.0f;  // world units
  float intensity = 1.0f;    // 0 = off; 1 = full colour at the centre

  static void Fields(FieldSet<PointLight2D>& f);

  Pass DrawPass() const override { return Pass::Light; }
  void Draw(DrawContext& ctx) override;
};
