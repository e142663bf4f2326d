#pragma once

#include "platform/content/FieldSet.h"
#include "platform/ui/Graphic.h"

// A picture (an SVG sprite) stretched over its rectangle, or a plain coloured
// rectangle when no sprite is set.
class Image : public Graphic {
 public:
  SpriteName sprite;            // content/sprites/NAME.svg; empty = a filled rectangle
  bool preserveAspect = false;  // fit inside the rectangle, centred, instead of stretching
  // A band this many SVG units wide along each edge keeps its shape while the
  // rest stretches (panels and frames of any size); 0 stretches the whole picture.
  float sliceBorder = 0.0f;
  float sliceScale = 1.0f;  // reference pixels per SVG unit of that band

  static void Fields(FieldSet<Image>& f);

  void DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) override;
  // What is drawn: `sprite`, or the pressed picture of a held button on the same object.
  const SpriteName& ShownSprite() const;
  // Where the picture lands, in screen pixels.
  ScreenRect PictureRect(UiDrawContext& ctx) const;
};
