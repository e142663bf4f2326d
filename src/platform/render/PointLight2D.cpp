#include "platform/render/PointLight2D.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteCache.h"

void PointLight2D::Fields(FieldSet<PointLight2D>& f) {
  f.Add("color", &PointLight2D::color);
  f.Add("outerRadius", &PointLight2D::outerRadius);
  f.Add("intensity", &PointLight2D::intensity);
}

void PointLight2D::Draw(DrawContext& ctx) {
  if (outerRadius <= 0.0f || intensity <= 0.0f || color.a <= 0.0f) return;
  SDL_Texture* glow = ctx.sprites.Glow();
  if (!glow) return;
  float r = outerRadius * ctx.PixelsPerUnit();
  SDL_FPoint c = ctx.ToPixels(GetTransform().GetPosition());
  SDL_FRect dst{c.x - r, c.y - r, 2.0f * r, 2.0f * r};
  SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
  SDL_SetTextureColorMod(glow, ToByte(color.r * intensity), ToByte(color.g * intensity),
                         ToByte(color.b * intensity));
  SDL_SetTextureAlphaMod(glow, ToByte(color.a));
  SDL_RenderCopyF(ctx.sdl, glow, nullptr, &dst);
}
