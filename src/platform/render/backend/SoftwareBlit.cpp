#include "platform/render/backend/SoftwareBlit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {
SDL_Renderer* targetRenderer = nullptr;
SDL_Surface* targetSurface = nullptr;

// A picture as turned and sampled for the screen, before it is blended: the texel each pixel
// of its bounds shows (clear outside the picture). Spikes and signs turn together, and each is
// drawn again as its shadow, so one frame draws the same turn many times, a whole pixel apart.
struct TurnedSample {
  // What the sample depends on: the picture, the turn, the size, the pivot and where within a
  // pixel the pivot falls.
  const SDL_Surface* pixels;
  double degrees;
  float w, h, centreX, centreY, fracX, fracY;
  int flip;
  // The bounds, in whole pixels from the pivot's pixel, and the texels row by row.
  int left, top, width, height;
  std::vector<Uint32> texels;

  bool Same(const TurnedSample& o) const {
    return pixels == o.pixels && degrees == o.degrees && w == o.w && h == o.h && centreX == o.centreX &&
           centreY == o.centreY && fracX == o.fracX && fracY == o.fracY && flip == o.flip;
  }
};

// The samples made since the frame was last cleared; they live no longer than the frame.
std::vector<TurnedSample> turnedSamples;
size_t turnedSamplesInUse = 0;

void ForgetTurnedSamples() { turnedSamplesInUse = 0; }

void ForgetTurnedSamplesOf(const SDL_Surface* pixels) {
  for (size_t i = 0; i < turnedSamplesInUse; ++i)
    if (turnedSamples[i].pixels == pixels) turnedSamples[i].pixels = nullptr;
}


struct Tint {
  Uint32 r, g, b, a;  // 0..255
  bool Plain() const { return r == 255 && g == 255 && b == 255; }
};

inline Uint32 Mul255(Uint32 a, Uint32 b) {  // a·b/255, rounded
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
  Uint32 outA = a + Mul255(da, keep);
  return (outA << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// x·y/255 for 16-bit lanes holding values up to 255·255, rounded as Mul255 does.
inline __m128i Div255(__m128i v) {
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
  return _mm_add_epi16(Div255(_mm_mullo_epi16(s, a)), Div255(_mm_mullo_epi16(d, keep)));
}

void BlendRowForward(const Uint32* src, Uint32* dst, int count, const Tint& tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour = _mm_set_epi16(255, tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(tint.a));
  const bool plain = tint.Plain() && tint.a == 255;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i alphas = _mm_srli_epi32(s, 24);
    if (plain) {
      // Opaque runs, the bulk of most pictures, are a plain copy; clear runs are nothing.
      __m128i opaque = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(255));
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
  for (int i = 0; i < count; ++i, src += step) dst[i] = Blend(*src, dst[i], tint);
}

// RGBA bytes (a text's texture) read as ARGB.
inline Uint32 FromRgba(Uint32 abgr) {
  return (abgr & 0xff00ff00u) | ((abgr >> 16) & 0xffu) | ((abgr & 0xffu) << 16);
}

// SDL's blitter for RGBA onto ARGB with no tint, to the same bytes: each channel moves by
// (src − dst)·a/256, rounded down, and opaque or clear pixels are copied or skipped.
inline Uint32 BlendRgbaPlain(Uint32 abgr, Uint32 dst) {
  const int a = static_cast<int>(abgr >> 24);
  if (a == 0) return dst;
  const Uint32 src = FromRgba(abgr);
  if (a == 255) return src;
  auto channel = [a](Uint32 s, Uint32 d, int shift) {
    int sc = static_cast<int>((s >> shift) & 0xff), dc = static_cast<int>((d >> shift) & 0xff);
    return static_cast<Uint32>(dc + (((sc - dc) * a) >> 8)) << shift;  // arithmetic shift: floors
  };
  const Uint32 outA = static_cast<Uint32>(a) + (((dst >> 24) * static_cast<Uint32>(255 - a)) >> 8);
  return (outA << 24) | channel(src, dst, 16) | channel(src, dst, 8) | channel(src, dst, 0);
}

// SDL's blitter for RGBA onto ARGB with a colour or alpha tint, to the same bytes: tint,
// then premultiply, then src + dst·(1 − a), every product divided by 255 and rounded down.
inline Uint32 BlendRgbaTinted(Uint32 abgr, Uint32 dst, const Tint& tint) {
  const Uint32 src = FromRgba(abgr);
  const Uint32 a = (src >> 24) * tint.a / 255;
  const Uint32 keep = 255 - a;
  auto channel = [&](Uint32 t, int shift) {
    Uint32 c = ((src >> shift) & 0xff) * t / 255;
    if (a < 255) c = c * a / 255;
    return (c + keep * ((dst >> shift) & 0xff) / 255) << shift;
  };
  const Uint32 outA = a + keep * (dst >> 24) / 255;
  return (outA << 24) | channel(tint.r, 16) | channel(tint.g, 8) | channel(tint.b, 0);
}

void BlendRgbaRow(const Uint32* src, Uint32* dst, int count, int step, const Tint& tint) {
  if (tint.Plain() && tint.a == 255) {
    for (int i = 0; i < count; ++i, src += step)
      if (*src >> 24) dst[i] = BlendRgbaPlain(*src, dst[i]);
    return;
  }
  for (int i = 0; i < count; ++i, src += step)
    if (*src >> 24) dst[i] = BlendRgbaTinted(*src, dst[i], tint);
}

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
  bool argb = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  targetRenderer = argb ? renderer : nullptr;
  targetSurface = argb ? surface : nullptr;
}

void SoftwareBlit::ForgetTarget(SDL_Renderer* renderer) {
  if (targetRenderer != renderer) return;
  ForgetTurnedSamples();
  targetRenderer = nullptr;
  targetSurface = nullptr;
}

SDL_Surface* SoftwareBlit::Target(SDL_Renderer* renderer) {
  return renderer == targetRenderer ? targetSurface : nullptr;
}

void SoftwareBlit::AttachPixels(SDL_Texture* texture, SDL_Surface* argb) {
  if (argb && argb->format->format == SDL_PIXELFORMAT_ARGB8888) SDL_SetTextureUserData(texture, argb);
}

bool SoftwareBlit::Clear(SDL_Renderer* renderer, SDL_Color c) {
  if (renderer != targetRenderer || !targetSurface) return false;
  SDL_RenderFlush(renderer);
  ForgetTurnedSamples();  // a new frame: the pictures may turn on
  // Plain stores: SDL's clear streams past the cache, and every picture drawn next reads it back.
  Uint32 argb = 0xff000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
  auto* row = static_cast<Uint32*>(targetSurface->pixels);
  int pitch = targetSurface->pitch / 4;
  for (int y = 0; y < targetSurface->h; ++y, row += pitch) std::fill(row, row + targetSurface->w, argb);
  return true;
}

namespace {
// Mixes two pixels channel by channel, `f` of 256 parts towards `b`.
inline Uint32 Mix(Uint32 a, Uint32 b, Uint32 f) {
  Uint32 g = 256 - f;
  Uint32 rb = (((a & 0x00ff00ffu) * g + (b & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
  Uint32 ag = (((a >> 8) & 0x00ff00ffu) * g + ((b >> 8) & 0x00ff00ffu) * f) & 0xff00ff00u;
  return rb | ag;
}

struct Picture {
  const Uint32* pixels;
  int pitch, w, h;
  bool flipX, flipY;

  Uint32 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return pixels[(flipY ? h - 1 - y : y) * pitch + (flipX ? w - 1 - x : x)];
  }
  // Between the four texels around (u, v), 16.16 fixed point; all four inside the picture.
  Uint32 Inside(int u, int v) const {
    int x = u >> 16, y = v >> 16;
    Uint32 wx = (u >> 8) & 0xff, wy = (v >> 8) & 0xff;
    int dx = 1, dy = pitch;
    const Uint32* p = pixels;
    if (flipX) x = w - 1 - x, dx = -1;
    if (flipY) y = h - 1 - y, dy = -pitch;
    p += y * pitch + x;
    return Mix(Mix(p[0], p[dx], wx), Mix(p[dy], p[dy + dx], wx), wy);
  }
  // The same at the rim, where some of the four lie outside and count as clear.
  Uint32 AtEdge(int u, int v) const {
    int x = u >> 16, y = v >> 16;  // arithmetic shift: −1 just left of or above the picture
    Uint32 wx = (u >> 8) & 0xff, wy = (v >> 8) & 0xff;
    return Mix(Mix(At(x, y), At(x + 1, y), wx), Mix(At(x, y + 1), At(x + 1, y + 1), wx), wy);
  }
};

#if defined(__SSE2__)
// The top-left of the four texels around (u, v), read left to right, with the weights of the
// right and lower ones and the step to the lower row.
inline const Uint32* Corner(const Picture& picture, int u, int v, int& wx, int& wy, int& down) {
  int x = u >> 16, y = v >> 16;
  wx = (u >> 8) & 0xff, wy = (v >> 8) & 0xff;
  down = picture.pitch;
  if (picture.flipX) x = picture.w - 2 - x, wx = 256 - wx;
  if (picture.flipY) y = picture.h - 1 - y, down = -down;
  return picture.pixels + y * picture.pitch + x;
}

// The picture between the four texels around (u, v), all four inside, to the bytes Picture::Inside mixes.
inline Uint32 MixedTexel(const Picture& picture, int u, int v) {
  int wx, wy, down;
  const Uint32* top = Corner(picture, u, v, wx, wy, down);
  const Uint32* bottom = top + down;
  if (((top[0] | top[1] | bottom[0] | bottom[1]) >> 24) == 0) return 0;  // clear all round
  const __m128i zero = _mm_setzero_si128();
  const short l = static_cast<short>(256 - wx), r = static_cast<short>(wx);
  const __m128i across = _mm_set_epi16(r, r, r, r, l, l, l, l);
  auto mixAcross = [&](const Uint32* p) {
    __m128i t = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero),
                                across);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_si128(t, 8)), 8);
  };
  __m128i texel =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(mixAcross(top), _mm_set1_epi16(short(256 - wy))),
                                   _mm_mullo_epi16(mixAcross(bottom), _mm_set1_epi16(short(wy)))),
                     8);
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(texel, zero)));
}
#else
inline Uint32 MixedTexel(const Picture& picture, int u, int v) { return picture.Inside(u, v); }
#endif

// Narrows [from, to) to the steps k where −1 < start + k·step < size.
void Narrow(float start, float step, float size, float& from, float& to) {
  if (std::fabs(step) < 1e-6f) {
    if (start <= -1.0f || start >= size) to = from;
    return;
  }
  float a = (-1.0f - start) / step, b = (size - start) / step;
  if (a > b) std::swap(a, b);
  from = std::max(from, a - 1.0f);
  to = std::min(to, b + 1.0f);
}

// Narrows [from, to) to the pixels x where lo <= start + (x - origin)·step < hi, in exact integer steps.
void NarrowSteps(int start, int step, int lo, int hi, int origin, int& from, int& to) {
  auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  long long a = start;
  if (step == 0) {
    if (a < lo || a >= hi) to = from;
    return;
  }
  long long first, end;  // k in [first, end) meets the bounds
  if (step > 0) {
    first = -floorDiv(a - lo, step);  // ceil((lo − a) / step)
    end = -floorDiv(a - hi, step);    // ceil((hi − a) / step)
  } else {
    first = floorDiv(a - hi, -step) + 1;
    end = floorDiv(a - lo, -step) + 1;
  }
  from = static_cast<int>(std::max<long long>(from, origin + first));
  to = static_cast<int>(std::min<long long>(to, origin + end));
}

// The tint and blending of `texture` when this renderer's copies are ours to do.
bool BlendedTint(SDL_Renderer* renderer, SDL_Texture* texture, Tint& tint) {
  if (renderer != targetRenderer || !targetSurface) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &mode);
  if (mode != SDL_BLENDMODE_BLEND) return false;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  tint = {r, g, b, a};
  return true;
}

// The picture's pixels and tint when this renderer's copies are ours to do.
bool Prepare(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface*& pixels, Tint& tint) {
  pixels = static_cast<SDL_Surface*>(SDL_GetTextureUserData(texture));
  return pixels && BlendedTint(renderer, texture, tint);
}
}  // namespace

namespace {
// A picture's pixels as the copies read them: ARGB, or the RGBA bytes of a text.
struct Pixels {
  const Uint32* data;
  int pitch, w, h;  // pitch in pixels
  bool rgba;
};

Pixels PixelsOf(const SDL_Surface* argb) {
  return {static_cast<const Uint32*>(argb->pixels), argb->pitch / 4, argb->w, argb->h, false};
}

void CopyPixels(SDL_Renderer* renderer, const Pixels& pixels, const Tint& tint, int x, int y, bool fx,
                bool fy) {
  SDL_Rect area = ClipArea(renderer);
  SDL_Rect to{x, y, pixels.w, pixels.h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&area, &to, &shown)) return;
  SDL_RenderFlush(renderer);  // what SDL still holds must land first
  int dstPitch = targetSurface->pitch / 4;
  auto* dst = static_cast<Uint32*>(targetSurface->pixels);
  for (int row = shown.y; row < shown.y + shown.h; ++row) {
    int sy = row - y;
    if (fy) sy = pixels.h - 1 - sy;
    int sx = shown.x - x;
    if (fx) sx = pixels.w - 1 - sx;
    const Uint32* from = pixels.data + sy * pixels.pitch + sx;
    Uint32* into = dst + row * dstPitch + shown.x;
    if (pixels.rgba)
      BlendRgbaRow(from, into, shown.w, fx ? -1 : 1, tint);
    else
      BlendRow(from, into, shown.w, fx ? -1 : 1, tint);
  }
}

// A streaming RGBA texture of SDL's software renderer (a text's picture) lends its own pixels
// when locked, and they stay where they are after it is unlocked.
bool LentRgbaPixels(SDL_Texture* texture, Pixels& out) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0) return false;
  if (format != SDL_PIXELFORMAT_RGBA32 || access != SDL_TEXTUREACCESS_STREAMING) return false;
  void* data = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &data, &pitch) != 0) return false;
  SDL_UnlockTexture(texture);
  out = {static_cast<const Uint32*>(data), pitch / 4, w, h, true};
  return true;
}


// Turned copies of attached pixels, by picture, quarter turns and flip.
std::map<std::tuple<SDL_Surface*, int, int>, SDL_Surface*> turnedPixels;

// `picture` flipped, then turned `quarters` quarter turns clockwise, as SDL turns a texture.
SDL_Surface* Turned(SDL_Surface* picture, int quarters, SDL_RendererFlip flip) {
  auto key = std::make_tuple(picture, quarters, static_cast<int>(flip));
  if (auto it = turnedPixels.find(key); it != turnedPixels.end()) return it->second;
  const int w = picture->w, h = picture->h;
  const bool across = quarters % 2 == 1;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, across ? h : w, across ? w : h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const auto* src = static_cast<const Uint32*>(picture->pixels);
  const int srcPitch = picture->pitch / 4;
  for (int b = 0; b < out->h; ++b) {
    auto* row = static_cast<Uint32*>(out->pixels) + b * (out->pitch / 4);
    for (int a = 0; a < out->w; ++a) {
      // Column a, row b of the turned picture shows pixel (i, j) of the flipped one.
      int i = a, j = b;
      if (quarters == 1) i = b, j = h - 1 - a;
      if (quarters == 2) i = w - 1 - a, j = h - 1 - b;
      if (quarters == 3) i = w - 1 - b, j = a;
      if (flip & SDL_FLIP_HORIZONTAL) i = w - 1 - i;
      if (flip & SDL_FLIP_VERTICAL) j = h - 1 - j;
      row[a] = src[j * srcPitch + i];
    }
  }
  turnedPixels[key] = out;
  return out;
}
}  // namespace

void SoftwareBlit::ReleasePixels(SDL_Surface* argb) {
  ForgetTurnedSamplesOf(argb);
  auto it = turnedPixels.lower_bound(std::make_tuple(argb, 0, 0));
  while (it != turnedPixels.end() && std::get<0>(it->first) == argb) {
    SDL_FreeSurface(it->second);
    it = turnedPixels.erase(it);
  }
}

bool SoftwareBlit::Copy(SDL_Renderer* renderer, SDL_Texture* texture, int x, int y, SDL_RendererFlip flip) {
  SDL_Surface* pixels = nullptr;
  Tint tint{};
  Pixels source{};
  if (Prepare(renderer, texture, pixels, tint))
    source = PixelsOf(pixels);
  else if (flip != SDL_FLIP_NONE || !BlendedTint(renderer, texture, tint) || !LentRgbaPixels(texture, source))
    return false;  // SDL flips through a picture of its own, blended another way
  if (tint.a != 0)
    CopyPixels(renderer, source, tint, x, y, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
  return true;
}

bool SoftwareBlit::CopyQuarterTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                                     int quarters, SDL_FPoint centre, SDL_RendererFlip flip) {
  quarters = ((quarters % 4) + 4) % 4;
  if (quarters == 0)
    return Copy(renderer, texture, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                flip);
  SDL_Surface* pixels = nullptr;
  Tint tint{};
  if (!Prepare(renderer, texture, pixels, tint)) return false;
  if (tint.a == 0) return true;
  SDL_Surface* turned = Turned(pixels, quarters, flip);
  if (!turned) return false;
  // Where the turned rectangle's top-left corner lands: the pivot stays put.
  const float px = dst.x + centre.x, py = dst.y + centre.y;
  float x = 2 * px - dst.x - dst.w, y = 2 * py - dst.y - dst.h;  // half a turn
  if (quarters == 1) x = px + py - dst.y - dst.h, y = py - px + dst.x;
  if (quarters == 3) x = px - py + dst.y, y = py + px - dst.x - dst.w;
  CopyPixels(renderer, PixelsOf(turned), tint, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
             false, false);
  return true;
}

namespace {
// Samples `sample` (its key set) into its bounds: each pixel's centre turned back into the
// picture and mixed between its four nearest texels, as SDL's smooth turn does; outside the
// picture counts as clear, which softens the edges.
void Sample(TurnedSample& sample, const SDL_Surface* pixels) {
  double turn = sample.degrees * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
  // The turned rectangle's bounds about the pivot, which lies fracX, fracY into its pixel.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  const float xs[4] = {0, sample.w, sample.w, 0}, ys[4] = {0, 0, sample.h, sample.h};
  for (int i = 0; i < 4; ++i) {
    float dx = xs[i] - sample.centreX, dy = ys[i] - sample.centreY;  // y down: clockwise on screen
    float x = dx * c - dy * s, y = dx * s + dy * c;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  sample.left = static_cast<int>(std::floor(sample.fracX + minX));
  sample.top = static_cast<int>(std::floor(sample.fracY + minY));
  sample.width = static_cast<int>(std::ceil(sample.fracX + maxX)) - sample.left;
  sample.height = static_cast<int>(std::ceil(sample.fracY + maxY)) - sample.top;
  sample.texels.assign(static_cast<size_t>(sample.width) * sample.height, 0u);
  const float su = pixels->w / sample.w, sv = pixels->h / sample.h;
  const float du = c * su, dv = -s * sv;
  const Picture picture{static_cast<const Uint32*>(pixels->pixels),
                        pixels->pitch / 4,
                        pixels->w,
                        pixels->h,
                        (sample.flip & SDL_FLIP_HORIZONTAL) != 0,
                        (sample.flip & SDL_FLIP_VERTICAL) != 0};
  // 16.16 fixed point from here on: the inner loop is the whole cost of a turned picture.
  constexpr float kOne = 65536.0f;
  const int stepU = static_cast<int>(du * kOne), stepV = static_cast<int>(dv * kOne);
  const int limitU = (picture.w - 1) << 16, limitV = (picture.h - 1) << 16;
  const int count = sample.width;
  for (int y = 0; y < sample.height; ++y) {
    Uint32* row = sample.texels.data() + static_cast<size_t>(y) * count;
    float yc = sample.top + y + 0.5f - sample.fracY, xc = sample.left + 0.5f - sample.fracX;
    float u0 = (sample.centreX + xc * c + yc * s) * su - 0.5f;
    float v0 = (sample.centreY - xc * s + yc * c) * sv - 0.5f;
    // Only the run of the row that meets the picture (with its one-texel rim).
    float from = 0.0f, to = static_cast<float>(count);
    Narrow(u0, du, static_cast<float>(picture.w), from, to);
    Narrow(v0, dv, static_cast<float>(picture.h), from, to);
    int first = std::max(0, static_cast<int>(std::floor(from)));
    int last = std::min(count, static_cast<int>(std::ceil(to)));
    int u = static_cast<int>((u0 + first * du) * kOne);
    int v = static_cast<int>((v0 + first * dv) * kOne);
    // The middle of the run, where all four texels lie inside, needs no checks per pixel.
    int inFirst = first, inLast = last;
    NarrowSteps(u, stepU, 0, limitU, first, inFirst, inLast);
    NarrowSteps(v, stepV, 0, limitV, first, inFirst, inLast);
    // Within the run: a nearly level step can put the inside far past its end.
    inFirst = std::min(std::max(inFirst, first), last);
    inLast = std::max(inFirst, std::min(inLast, last));
    auto rim = [&](int from, int to) {
      int ru = u + (from - first) * stepU, rv = v + (from - first) * stepV;
      for (int x = from; x < to; ++x, ru += stepU, rv += stepV) {
        if (ru <= -65536 || rv <= -65536 || ru >= (picture.w << 16) || rv >= (picture.h << 16)) continue;
        row[x] = picture.AtEdge(ru, rv);
      }
    };
    rim(first, inFirst);
    int iu = u + (inFirst - first) * stepU, iv = v + (inFirst - first) * stepV;
    for (int x = inFirst; x < inLast; ++x, iu += stepU, iv += stepV) row[x] = MixedTexel(picture, iu, iv);
    rim(inLast, last);
  }
}

// The sample for this key, made now unless this frame already made it.
const TurnedSample& SampleFor(const TurnedSample& key, const SDL_Surface* pixels) {
  for (size_t i = 0; i < turnedSamplesInUse; ++i)
    if (turnedSamples[i].Same(key)) return turnedSamples[i];
  if (turnedSamplesInUse == turnedSamples.size()) turnedSamples.emplace_back();
  TurnedSample& made = turnedSamples[turnedSamplesInUse++];
  std::vector<Uint32> keep = std::move(made.texels);  // its room, to be filled again
  made = key;
  made.texels = std::move(keep);
  Sample(made, pixels);
  return made;
}
}  // namespace

bool SoftwareBlit::CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                              double degrees, SDL_FPoint centre, SDL_RendererFlip flip) {
  SDL_Surface* pixels = nullptr;
  Tint tint{};
  if (!Prepare(renderer, texture, pixels, tint)) return false;
  if (tint.a == 0) return true;
  const float px = dst.x + centre.x, py = dst.y + centre.y;
  const float pivotX = std::floor(px), pivotY = std::floor(py);
  TurnedSample key{pixels, degrees, dst.w,  dst.h, centre.x, centre.y, px - pivotX, py - pivotY,
                   static_cast<int>(flip), 0, 0, 0, 0, {}};
  // Whether any of it shows, from its farthest corner from the pivot, a pixel wider all round.
  const float farX = std::max(std::fabs(centre.x), std::fabs(dst.w - centre.x));
  const float farY = std::max(std::fabs(centre.y), std::fabs(dst.h - centre.y));
  const float reach = std::sqrt(farX * farX + farY * farY) + 2.0f;
  SDL_Rect area = ClipArea(renderer);
  if (px + reach < area.x || px - reach > area.x + area.w || py + reach < area.y || py - reach > area.y + area.h)
    return true;
  const TurnedSample& sample = SampleFor(key, pixels);
  const int left = static_cast<int>(pivotX) + sample.left, top = static_cast<int>(pivotY) + sample.top;
  SDL_Rect bounds{left, top, sample.width, sample.height}, shown;
  if (!SDL_IntersectRect(&area, &bounds, &shown)) return true;
  SDL_RenderFlush(renderer);
  const int dstPitch = targetSurface->pitch / 4;
  auto* out = static_cast<Uint32*>(targetSurface->pixels);
  for (int y = shown.y; y < shown.y + shown.h; ++y)
    BlendRow(sample.texels.data() + static_cast<size_t>(y - top) * sample.width + (shown.x - left),
             out + y * dstPitch + shown.x, shown.w, 1, tint);
  return true;
}
