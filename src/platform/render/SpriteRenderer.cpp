/*
 * Turns an object's transform into a rectangle in screen pixels and draws the sprite's picture
 * there. Draw works the quad out anew on each call and passes it to DrawPicture, which fetches a
 * texture of that pixel size and tints it. The two steps are separate so that SpriteOutline can
 * shift the quad and draw silhouettes with it. Bounds and IsVisible work in world units instead.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/SpriteCache.h"
#include "platform/render/backend/TextureDraw.h"

void SpriteRenderer::Fields(FieldSet<SpriteRenderer>& f) {
  f.Add("sprite", &SpriteRenderer::sprite);
  f.Add("width", &SpriteRenderer::width);
  f.Add("height", &SpriteRenderer::height);
  f.Add("color", &SpriteRenderer::color);
  f.Add("flipX", &SpriteRenderer::flipX);
  f.Add("flipY", &SpriteRenderer::flipY);
}

Vec2 SpriteRenderer::WorldSize() const {
  Vec3 s = GetTransform().GetLossyScale();
  return {width * s.x, height * s.y};
}

SpriteRenderer::Quad SpriteRenderer::ScreenQuad(const DrawContext& ctx) const {
  Vec2 size = WorldSize();
  float ppu = ctx.PixelsPerUnit();
  float w = std::fabs(size.x) * ppu;
  float h = std::fabs(size.y) * ppu;
  Vec2 c = ctx.ToPixels(GetTransform().GetPosition());
  // The size sign becomes a mirror, and a flip on top of a negative scale cancels out: width 2,
  // scale -1 and 50 pixels per unit give w = 100, mirrored unless flipX is set.
  return {{c.x - w * 0.5f, c.y - h * 0.5f, w, h},
          -static_cast<double>(GetTransform().GetRotation()),
          flipX != (size.x < 0.0f),
          flipY != (size.y < 0.0f),
          static_cast<int>(std::lround(w)),
          static_cast<int>(std::lround(h))};
}

void SpriteRenderer::DrawPicture(DrawContext& ctx, const Quad& q, SpriteVariant variant, Color tint) const {
  SDL_Texture* t = ctx.sprites.Get(sprite.name, q.pixelWidth, q.pixelHeight, variant);
  if (!t) return;
  // SDL keeps both mods on the texture, so each draw sets them again or it would show the previous
  // tint.
  SDL_SetTextureColorMod(t, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(t, ToByte(tint.a));
  int flip = (q.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (q.mirrorY ? SDL_FLIP_VERTICAL : 0);
  TextureDraw::Copy(ctx.backend.renderer, t, ToSdl(q.rect), q.angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (color.a <= 0.0f) return;
  DrawPicture(ctx, ScreenQuad(ctx), SpriteVariant::Picture, color);
}

WorldBounds SpriteRenderer::Bounds() const {
  Vec2 size = WorldSize();
  float hw = std::fabs(size.x) * 0.5f;
  float hh = std::fabs(size.y) * 0.5f;
  float a = GetTransform().GetRotation() * Mathf::Deg2Rad;
  float c = std::fabs(std::cos(a));
  float s = std::fabs(std::sin(a));
  // A 2 × 1 picture turned 90 degrees has c = 0 and s = 1, so half is (0.5, 1).
  Vec2 half{hw * c + hh * s, hw * s + hh * c};
  Vec2 center = GetTransform().GetPosition().XY();
  return {center - half, center + half};
}

bool SpriteRenderer::IsVisible() const {
  // Alpha is not looked at, so a fully transparent sprite can still count as visible.
  if (!IsActiveAndEnabled() || sprite.name.empty()) return false;
  Camera* cam = Camera::Main();
  return cam && cam->ViewBounds().Overlaps(Bounds());
}
