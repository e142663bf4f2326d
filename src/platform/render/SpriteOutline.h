#pragma once

#include "platform/content/FieldSet.h"
#include "platform/render/Drawable.h"

class SpriteRenderer;

// A coloured rim around a sprite: the sprite on its own object, or else on its
// parent (the character looks carry the outline on a child object).
class SpriteOutline : public Drawable {
 public:
  Color color;          // the rim's colour and alpha
  float width = 0.04f;  // world units the rim stands out from the picture

  static void Fields(FieldSet<SpriteOutline>& f);

  SpriteRenderer* Target() const;
  // Just behind its sprite, so the picture covers the inner part of the rim.
  float SortDepth() const override;
  void Draw(DrawContext& ctx) override;
};
