#pragma once

#include "platform/content/FieldSet.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelRect.h"
#include "platform/render/SpriteVariant.h"

// Draws an SVG sprite centred on its object, stretched to width × height
// world units times the object's world scale, turned with its world rotation.
class SpriteRenderer : public Drawable {
 public:
  SpriteName sprite;    // content/sprites/NAME.svg
  float width = 1.0f;   // world units before the object's scale
  float height = 1.0f;  // world units before the object's scale
  Color color;          // tint and alpha, multiplied with the picture
  bool flipX = false;
  bool flipY = false;

  static void Fields(FieldSet<SpriteRenderer>& f);

  // Where the picture lands on screen this frame.
  struct Quad {
    PixelRect rect;
    double angle;  // degrees clockwise, as the screen turns
    bool mirrorX;
    bool mirrorY;
    int pixelWidth;  // the raster size the screen needs
    int pixelHeight;
  };
  Quad ScreenQuad(const DrawContext& ctx) const;
  // Draws the sprite's picture (or its silhouette) into `quad` with the given tint.
  void DrawPicture(DrawContext& ctx, const Quad& quad, SpriteVariant variant, Color tint) const;

  void Draw(DrawContext& ctx) override;
  // World box around the turned, scaled picture.
  WorldBounds Bounds() const;
  // Enabled, on an active object, and inside the main camera's view.
  bool IsVisible() const;
  Vec2 WorldSize() const;  // signed by the scale, so a negative scale mirrors
};
