#include "platform/render/PointLight2D.h"

#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/GlowBlit.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/SpriteCache.h"

void PointLight2D::Fields(FieldSet<PointLight2D>& f) {
  f.Add("color", &PointLight2D::color);
  f.Add("outerRadius", &PointLight2D::outerRadius);
  f.Add("intensity", &PointLight2D::intensity);
}

// On a software renderer the cached disc of the light's size is added straight
// into the frame; elsewhere the one soft glow texture is stretched (a GPU does
// that for free).
void PointLight2D::Draw(DrawContext& ctx) {
  if (outerRadius <= 0.0f || intensity <= 0.0f || color.a <= 0.0f) return;
  float r = outerRadius * ctx.PixelsPerUnit();
  Vec2 c = ctx.ToPixels(GetTransform().GetPosition());
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  if (c.x + r < 0.0f || c.y + r < 0.0f || c.x - r > w || c.y - r > h) return;  // wholly off screen
  SDL_Color tint{ToByte(color.r * intensity), ToByte(color.g * intensity), ToByte(color.b * intensity),
                 ToByte(color.a)};
  if (GlowBlit::Add(ctx.backend.renderer, ToSdl(c), r, tint)) return;
  SDL_Texture* glow = ctx.sprites.Glow();
  if (!glow) return;
  SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
  SDL_SetTextureColorMod(glow, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(glow, tint.a);
  SDL_FRect dst{c.x - r, c.y - r, 2.0f * r, 2.0f * r};
  SDL_RenderCopyF(ctx.backend.renderer, glow, nullptr, &dst);
}
