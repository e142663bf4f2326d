/*
 * Blends 32-bit pictures straight into the memory of one registered surface, bypassing SDL's own
 * drawing. SetTarget records a renderer with its surface, AttachPixels gives a texture a readable
 * pixel source, and Copy joins the two row by row, while Clear fills the same surface. A false
 * result from Clear or Copy means nothing was drawn and the caller has to use SDL instead. Both
 * flush SDL's queue before they write, so direct and queued drawing keep their order.
 */
#include "platform/render/SoftwareBlit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace {
// There is one target at a time for the whole process, and the surface is borrowed: its owner
// calls ForgetTarget before freeing it.
SDL_Renderer* targetRenderer = nullptr;
SDL_Surface* targetSurface = nullptr;

struct Tint {
  Uint32 r, g, b, a;  // 0..255
  // Leaves alpha out, so code that wants a pure copy must test the tint's alpha as well.
  bool Plain() const { return r == 255 && g == 255 && b == 255; }
};

inline Uint32 Mul255(Uint32 a, Uint32 b) {  // a·b/255, rounded
  // Adding 128 and folding the high byte back in replaces a division: 128·255 + 128 = 32768, then
  // (32768 + 128) >> 8 = 128.
  Uint32 t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// SDL's blend: colour = src·a + dst·(1 − a), alpha = a + dst·(1 − a).
inline Uint32 Blend(Uint32 src, Uint32 dst, const Tint& tint) {
  Uint32 a = Mul255(src >> 24, tint.a);
  if (a == 0) return dst;
  Uint32 r = (src >> 16) & 0xff, g = (src >> 8) & 0xff, b = src & 0xff;
  if (!tint.Plain()) {
    r = Mul255(r, tint.r);
    g = Mul255(g, tint.g);
    b = Mul255(b, tint.b);
  }
  if (a == 255) return 0xff000000u | (r << 16) | (g << 8) | b;
  Uint32 keep = 255 - a;
  Uint32 dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff, da = dst >> 24;
  r = Mul255(r, a) + Mul255(dr, keep);
  g = Mul255(g, a) + Mul255(dg, keep);
  b = Mul255(b, a) + Mul255(db, keep);
  // An opaque destination stays opaque: with a = 128, keep is 127 and the sum is 128 + 127 = 255.
  Uint32 outA = a + Mul255(da, keep);
  return (outA << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// x·y/255 for 16-bit lanes holding values up to 255·255, rounded as Mul255 does.
inline __m128i Div255(__m128i v) {
  // The lanes cannot overflow: the largest product, 65025, plus 128 is 65153, and adding its high
  // byte, 254, gives 65407, still below 65536. The shifts must be logical ones, since such values
  // have the top bit set.
  v = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Two pixels in 16-bit lanes, blended onto two destination pixels.
inline __m128i BlendPair(__m128i s, __m128i d, __m128i tint, __m128i tintAlpha) {
  s = Div255(_mm_mullo_epi16(s, tint));  // colour tint; the alpha lane's tint is 255
  // Each pixel's alpha in all four of its lanes, then tinted.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
  a = Div255(_mm_mullo_epi16(a, tintAlpha));
  // The alpha lane blends 255 instead of the source alpha: a + dst·(1 − a).
  s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // The sum stays within 255, because the two products are at most a and keep, which add up to
  // 255.
  return _mm_add_epi16(Div255(_mm_mullo_epi16(s, a)), Div255(_mm_mullo_epi16(d, keep)));
}

void BlendRowForward(const Uint32* src, Uint32* dst, int count, const Tint& tint) {
  const __m128i zero = _mm_setzero_si128();
  // The arguments run from the highest lane to the lowest, which matches a pixel unpacked from
  // memory as blue, green, red, alpha.
  const __m128i colour = _mm_set_epi16(255, tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(tint.a));
  const bool plain = tint.Plain() && tint.a == 255;
  int i = 0;
  // Takes four pixels a turn with unaligned loads, as a clipped row may start at any pixel. A row
  // of 10 makes two turns and leaves 2 for the loop at the end.
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i alphas = _mm_srli_epi32(s, 24);
    if (plain) {
      // Opaque runs, the bulk of most pictures, are a plain copy; clear runs are nothing.
      __m128i opaque = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(255));
      // The mask has one bit per byte, so 0xffff means that all four pixels matched.
      if (_mm_movemask_epi8(opaque) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
        continue;
      }
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = BlendPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), colour, alpha);
    __m128i hi = BlendPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), colour, alpha);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  // Blend rounds the way BlendPair does, so the leftover pixels show no seam against the rest of
  // the row.
  for (; i < count; ++i) dst[i] = Blend(src[i], dst[i], tint);
}

#else
// Without SSE2 (ARM phones), one pixel at a time.
void BlendRowForward(const Uint32* src, Uint32* dst, int count, const Tint& tint) {
  for (int i = 0; i < count; ++i) dst[i] = Blend(src[i], dst[i], tint);
}
#endif

void BlendRow(const Uint32* src, Uint32* dst, int count, int step, const Tint& tint) {
  if (step == 1) return BlendRowForward(src, dst, count, tint);
  // For a mirrored picture step is -1: src starts at the rightmost pixel wanted and walks left
  // while dst still fills from left to right.
  for (int i = 0; i < count; ++i, src += step) dst[i] = Blend(*src, dst[i], tint);
}

// Needs a registered target, which Copy checks first. A clip rectangle outside the surface leaves
// an empty area, and Copy then draws nothing.
SDL_Rect ClipArea(SDL_Renderer* renderer) {
  SDL_Rect area{0, 0, targetSurface->w, targetSurface->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_IntersectRect(&area, &clip, &area);
  }
  return area;
}
}  // namespace

void SoftwareBlit::SetTarget(SDL_Renderer* renderer, SDL_Surface* surface) {
  // The blending code reads pixels as words with alpha in the top byte, so a surface in another
  // layout leaves no target at all.
  bool argb = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  targetRenderer = argb ? renderer : nullptr;
  targetSurface = argb ? surface : nullptr;
}

void SoftwareBlit::ForgetTarget(SDL_Renderer* renderer) {
  if (targetRenderer != renderer) return;
  targetRenderer = nullptr;
  targetSurface = nullptr;
}

SDL_Surface* SoftwareBlit::Target(SDL_Renderer* renderer) {
  return renderer == targetRenderer ? targetSurface : nullptr;
}

void SoftwareBlit::AttachPixels(SDL_Texture* texture, SDL_Surface* argb) {
  // The texture stores only the pointer, so the surface has to stay alive for as long as Copy may
  // see the texture.
  if (argb && argb->format->format == SDL_PIXELFORMAT_ARGB8888) SDL_SetTextureUserData(texture, argb);
}

bool SoftwareBlit::Clear(SDL_Renderer* renderer, SDL_Color c) {
  if (renderer != targetRenderer || !targetSurface) return false;
  // Drawing that SDL still has queued would otherwise land on top of the fresh fill.
  SDL_RenderFlush(renderer);
  // Plain stores: SDL's clear streams past the cache, and every picture drawn next reads it back.
  Uint32 argb = 0xff000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
  auto* row = static_cast<Uint32*>(targetSurface->pixels);
  // SDL gives the pitch in bytes; dividing by 4 turns it into a step in pixels that also covers
  // padding at a row's end.
  int pitch = targetSurface->pitch / 4;
  for (int y = 0; y < targetSurface->h; ++y, row += pitch) std::fill(row, row + targetSurface->w, argb);
  return true;
}

bool SoftwareBlit::Copy(SDL_Renderer* renderer, SDL_Texture* texture, int x, int y, SDL_RendererFlip flip) {
  if (renderer != targetRenderer || !targetSurface) return false;
  auto* pixels = static_cast<SDL_Surface*>(SDL_GetTextureUserData(texture));
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &mode);
  // Textures without attached pixels and blend modes other than plain alpha go back to the caller.
  if (!pixels || mode != SDL_BLENDMODE_BLEND) return false;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // True although nothing is drawn: the request is dealt with, and false would send the caller to
  // SDL for an invisible picture.
  if (a == 0) return true;
  SDL_Rect area = ClipArea(renderer);
  SDL_Rect to{x, y, pixels->w, pixels->h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&area, &to, &shown)) return true;
  SDL_RenderFlush(renderer);  // what SDL still holds must land first
  Tint tint{r, g, b, a};
  bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
  int srcPitch = pixels->pitch / 4, dstPitch = targetSurface->pitch / 4;
  const auto* src = static_cast<const Uint32*>(pixels->pixels);
  auto* dst = static_cast<Uint32*>(targetSurface->pixels);
  for (int row = shown.y; row < shown.y + shown.h; ++row) {
    int sy = row - y;
    if (fy) sy = pixels->h - 1 - sy;
    // Skips the columns clipped away on the left: a picture 10 wide at x = -3 starts at source
    // column 3, or at 10 - 1 - 3 = 6 when mirrored.
    int sx = shown.x - x;
    if (fx) sx = pixels->w - 1 - sx;
    BlendRow(src + sy * srcPitch + sx, dst + row * dstPitch + shown.x, shown.w, fx ? -1 : 1, tint);
  }
  return true;
}
