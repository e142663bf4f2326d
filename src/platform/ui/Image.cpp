#include "platform/ui/Image.h"

#include <cmath>

#include "platform/render/SpriteCache.h"

void Image::Fields(FieldSet<Image>& f) {
  f.Add("sprite", &Image::sprite);
  f.Add("preserveAspect", &Image::preserveAspect);
  AddGraphicFields(f);
}

ScreenRect Image::PictureRect(UiDrawContext& ctx) const {
  ScreenRect r = Rect();
  if (!preserveAspect || sprite.name.empty()) return r;
  Vec2 natural = ctx.sprites.NaturalSize(sprite.name);
  if (natural.x <= 0.0f || natural.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  float fit = std::min(r.width / natural.x, r.height / natural.y);
  float w = natural.x * fit;
  float h = natural.y * fit;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void Image::DrawGraphic(UiDrawContext& ctx, Color tint, Vec2 offset, bool silhouette) {
  if (tint.a <= 0.0f) return;
  ScreenRect r = PictureRect(ctx);
  r.x += offset.x;
  r.y += offset.y;
  SDL_FRect dst = ctx.ToSdl(r);
  if (sprite.name.empty()) {
    SDL_SetRenderDrawColor(ctx.sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a));
    SDL_RenderFillRectF(ctx.sdl, &dst);
    return;
  }
  auto variant = silhouette ? SpriteCache::Variant::Silhouette : SpriteCache::Variant::Picture;
  SDL_Texture* t = ctx.sprites.Get(sprite.name, static_cast<int>(std::lround(r.width)),
                                   static_cast<int>(std::lround(r.height)), variant);
  if (!t) return;
  SDL_SetTextureColorMod(t, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(t, ToByte(tint.a));
  SDL_RenderCopyF(ctx.sdl, t, nullptr, &dst);
}
