#pragma once

#include "platform/content/FieldSet.h"
#include "platform/ui/Graphic.h"

// A picture (an SVG sprite) stretched over its rectangle, or a plain coloured
// rectangle when no sprite is set.
class Image : public Graphic {
 public:
  SpriteName sprite;            // content/sprites/NAME.svg; empty = a filled rectangle
  bool preserveAspect = false;  // fit inside the rectangle, centred, instead of stretching

  static void Fields(FieldSet<Image>& f);

  void DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) override;
  // What is drawn: `sprite`, or the pressed picture of a held button on the same object.
  const SpriteName& ShownSprite() const;
  // Where the picture lands, in screen pixels.
  ScreenRect PictureRect(UiDrawContext& ctx) const;
};
