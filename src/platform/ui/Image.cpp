/*
 * Draws a sprite, or a plain fill when none is named. ShownSprite chooses the picture, PictureRect
 * places it, and DrawGraphic fetches a texture of that pixel size from the sprite cache, tints it
 * and hands it to GraphicBlit. The shadow pass takes the same path with the silhouette variant.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/render/backend/SpriteCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/backend/GraphicBlit.h"

void Image::Fields(FieldSet<Image>& f) {
  f.Add("sprite", &Image::sprite);
  f.Add("preserveAspect", &Image::preserveAspect);
  f.Add("sliceBorder", &Image::sliceBorder);
  f.Add("sliceScale", &Image::sliceScale);
  AddGraphicFields(f);
}

const SpriteName& Image::ShownSprite() const {
  auto* button = GetComponent<Button>();
  const SpriteName* held = button ? button->ShownPressedSprite() : nullptr;
  return held ? *held : sprite;
}

ScreenRect Image::PictureRect(UiDrawContext& ctx) const {
  ScreenRect r = Rect();
  const std::string& shown = ShownSprite().name;
  if (!preserveAspect || shown.empty()) return r;
  Vec2 natural = ctx.sprites.NaturalSize(shown);
  // Without a usable size there is no ratio to keep, and dividing by it would fail, so the whole
  // rectangle is used.
  if (natural.x <= 0.0f || natural.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  // The smaller ratio fits both sides: a 200 × 100 picture in a 300 × 300 rectangle gets 1.5,
  // becomes 300 × 150 and leaves 75 pixels above and below.
  float fit = std::min(r.width / natural.x, r.height / natural.y);
  float w = natural.x * fit;
  float h = natural.y * fit;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void Image::DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) {
  if (tint.a <= 0.0f) return;
  ScreenRect r = PictureRect(ctx);
  // Fill and Copy take the rectangle already moved, and the offset besides, which Fill needs to
  // move the pivot too.
  r.x += offset.x;
  r.y += offset.y;
  const std::string& shown = ShownSprite().name;
  if (shown.empty()) {
    Fill(ctx, r, offset, tint);
    return;
  }
  auto variant = silhouette ? SpriteVariant::Silhouette : SpriteVariant::Picture;
  const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
  SDL_Texture* t = nullptr;
  // preserveAspect wins over slicing; a picture that keeps its shape needs no fixed edges.
  if (sliceBorder > 0.0f && !preserveAspect) {
    const UIRect* rect = GetComponent<UIRect>();
    const float unit = rect ? rect->UnitScale() : 1.0f;
    // The band's width on screen: a border of 20 with sliceScale 1.5 and a unit of 0.5 gives 15
    // pixels.
    t = ctx.sprites.GetSliced(shown, w, h, sliceBorder,
                              static_cast<int>(std::lround(sliceBorder * sliceScale * unit)), variant);
  } else {
    t = ctx.sprites.Get(shown, w, h, variant);
  }
  if (!t) return;
  // SDL keeps colour and alpha modulation on the texture, so both are set anew before each copy.
  SDL_SetTextureColorMod(t, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(t, ToByte(tint.a));
  GraphicBlit::Copy(*this, ctx, t, r, offset);
}
