#include "platform/render/backend/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/backend/GlowBlit.h"
#include "platform/render/backend/LockedTexture.h"
#include "platform/render/backend/SoftwareBlit.h"
#include "platform/render/backend/SvgHeader.h"

namespace {
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Rasterised pictures larger than this are pointless on any phone.
constexpr int kMaxSide = 4096;
constexpr int kGlowSize = 256;  // fine enough to spread over a light of half the screen

std::string SpritePath(const std::string& name) {
  return (Paths::ContentDir() / "sprites" / (name + ".svg")).string();
}

// Only the three colour bytes turn white; the fourth, alpha, stays, so soft edges survive and a
// colour tint shows as exactly that colour. Needs four-byte RGBA32 pixels, which Rasterise and
// ComposeSlices deliver.
void MakeSilhouette(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond w * 4.
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(s);
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), software_(IsSoftware(renderer)) {}

// The cache must go before its renderer: SDL_DestroyRenderer frees the renderer's textures itself.
SpriteCache::~SpriteCache() { Clear(); }

// Textures handed out earlier are invalid after this. Natural sizes, reported names and the raster
// count are kept.
void SpriteCache::Clear() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
  textures_.clear();
  if (glow_) SDL_DestroyTexture(glow_);
  glow_ = nullptr;
  // The order matters: textures are gone by now, then the turned copies made from the pixels are
  // released, and the pixels themselves are freed last.
  for (SDL_Surface* p : pixels_) {
    SoftwareBlit::ReleasePixels(p);
    SDL_FreeSurface(p);
  }
  pixels_.clear();
}

void SpriteCache::ReportMissing(const std::string& name, const std::string& why) {
  // insert tells whether the name is new, so a second failure of the same name stays silent even
  // when its reason differs.
  if (reported_.insert(name).second) Log::Error("Sprite \"" + name + "\" cannot be drawn: " + why);
}

std::optional<std::string> SpriteCache::ReadSvg(const std::string& name) {
  std::ifstream in(SpritePath(name), std::ios::binary);
  if (!in) {
    ReportMissing(name, "no file " + SpritePath(name));
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The SVG loader leaks on text that is no SVG at all, so such files stop here.
  if (text.find("<svg") == std::string::npos) {
    ReportMissing(name, SpritePath(name) + " is not an SVG picture");
    return std::nullopt;
  }
  return text;
}

namespace {
// The loader keeps the picture's aspect; whoever asked for width × height draws it
// into exactly that box, so stretch once here rather than on every frame.
SDL_Surface* ToExactSize(SDL_Surface* s, int width, int height) {
  if (s->w == width && s->h == height) return s;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // If the stretch cannot be made, the picture is handed back at the size it has. Either way the
  // caller ends up owning exactly one surface.
  if (!exact) return s;
  if (SDL_SoftStretchLinear(s, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    return s;
  }
  SDL_FreeSurface(s);
  return exact;
}

}  // namespace

// The CPU's copies read the texture's own pixels, so a picture is held once. `fill` writes
// them (ARGB8888).
SDL_Texture* SpriteCache::SharedTexture(int width, int height,
                                        const std::function<bool(SDL_Surface*)>& fill) {
  auto [t, view] = LockedTexture::Paint(renderer_, SDL_PIXELFORMAT_ARGB8888, width, height, fill);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SoftwareBlit::AttachPixels(t, view);
  pixels_.push_back(view);
  return t;
}

// In the screen's own pixel layout.
SDL_Texture* SpriteCache::ScreenTexture(SDL_Surface* s) {
  if (software_)
    return SharedTexture(s->w, s->h, [s](SDL_Surface* out) {
      return SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, out->format->format,
                               out->pixels, out->pitch) == 0;
    });
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, argb ? argb : s);
  if (argb) SDL_FreeSurface(argb);
  return t;
}

SDL_Surface* SpriteCache::Rasterise(const std::string& name, int width, int height) {
  std::optional<std::string> svg = ReadSvg(name);
  if (!svg) return nullptr;
  SDL_RWops* mem = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(mem, width, height);
  SDL_RWclose(mem);
  if (!raw) {
    ReportMissing(name, IMG_GetError());
    return nullptr;
  }
  ++rasterCount_;
  // One pixel layout (RGBA bytes, straight alpha) whatever the loader hands back.
  SDL_Surface* s = raw;
  if (raw->format->format != SDL_PIXELFORMAT_RGBA32) {
    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  return s ? ToExactSize(s, width, height) : nullptr;
}

SDL_Texture* SpriteCache::Get(const std::string& name, int width, int height, Variant variant) {
  if (name.empty() || width <= 0 || height <= 0) return nullptr;
  // Clamping before the key is built lets oversized requests share an entry: 5000 × 300 and 6000 ×
  // 300 both become 4096 × 300.
  width = std::min(width, kMaxSide);
  height = std::min(height, kMaxSide);
  Key key{name, width, height, variant};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SDL_Texture* texture = Finish(Rasterise(name, width, height), variant);
  textures_[key] = texture;  // failures are remembered too, so they are tried once
  return texture;
}

// Takes over the surface and frees it on every path. Null passes straight through, so callers can
// hand in a failed result unchecked.
SDL_Texture* SpriteCache::Finish(SDL_Surface* s, Variant variant) {
  if (!s) return nullptr;
  if (variant == Variant::Silhouette) MakeSilhouette(s);
  SDL_Texture* texture = ScreenTexture(s);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return texture;
}

namespace {
// Three spans along one side: border, middle, border.
struct SliceSpans {
  int from[3];
  int size[3];
};
// A total of 300 with a border of 40 gives starts 0, 40, 260 and sizes 40, 220, 40. A total of
// twice the border leaves a middle of 0, which ComposeSlices skips.
SliceSpans Spans(int total, int border) {
  return {{0, border, total - border}, {border, total - 2 * border, border}};
}

// `picture` and `out` share one pixel layout.
void ComposeSlices(SDL_Surface* picture, SDL_Surface* out, int srcBorderX, int srcBorderY, int border) {
  const int width = out->w, height = out->h;
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  const SliceSpans sx = Spans(picture->w, srcBorderX), sy = Spans(picture->h, srcBorderY);
  const SliceSpans dx = Spans(width, border), dy = Spans(height, border);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SDL_Rect from{sx.from[col], sy.from[row], sx.size[col], sy.size[row]};
      SDL_Rect to{dx.from[col], dy.from[row], dx.size[col], dy.size[row]};
      if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
      if (from.w == to.w && from.h == to.h)
        SDL_BlitSurface(picture, &from, out, &to);
      else  // nearest: a linear stretch would blend in the pixels beyond the piece
        SDL_SoftStretch(picture, &from, out, &to);
    }
}
}  // namespace

SDL_Texture* SpriteCache::GetSliced(const std::string& name, int width, int height, float borderUnits,
                                    int borderPixels, Variant variant) {
  if (name.empty() || width <= 0 || height <= 0 || borderUnits <= 0.0f) return nullptr;
  width = std::min(width, kMaxSide);
  height = std::min(height, kMaxSide);
  borderPixels = std::clamp(borderPixels, 1, std::min(width, height) / 2);
  Key key{name + "#" + std::to_string(borderUnits) + "@" + std::to_string(borderPixels), width, height,
          variant};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  Vec2 natural = NaturalSize(name);
  if (natural.x > 0.0f && natural.y > 0.0f) {
    // The picture at the scale that gives its border the asked-for pixels.
    const float k = static_cast<float>(borderPixels) / borderUnits;
    const int pw = std::clamp(static_cast<int>(std::lround(natural.x * k)), 2 * borderPixels, kMaxSide);
    const int ph = std::clamp(static_cast<int>(std::lround(natural.y * k)), 2 * borderPixels, kMaxSide);
    if (SDL_Surface* picture = Rasterise(name, pw, ph)) {
      texture = ComposeSliced(picture, width, height, borderPixels, variant);
      SDL_FreeSurface(picture);
    }
  }
  textures_[key] = texture;
  return texture;
}

// The nine pieces go straight into the texture's pixels on a software renderer, so
// no composed picture is made beside it.
SDL_Texture* SpriteCache::ComposeSliced(SDL_Surface* picture, int width, int height, int border,
                                        Variant variant) {
  if (variant == Variant::Silhouette) MakeSilhouette(picture);  // per pixel: the same before the slicing
  if (software_) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Texture* texture = SharedTexture(width, height, [&](SDL_Surface* out) {
      ComposeSlices(argb, out, border, border, border);
      return true;
    });
    SDL_FreeSurface(argb);
    return texture;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  ComposeSlices(picture, out, border, border, border);
  return Finish(out, Variant::Picture);
}

Vec2 SpriteCache::NaturalSize(const std::string& name) {
  if (auto it = naturalSizes_.find(name); it != naturalSizes_.end()) return it->second;
  Vec2 size{};
  if (std::optional<std::string> svg = ReadSvg(name)) {
    if (std::optional<Vec2> declared = SvgHeader::DeclaredSize(*svg)) {
      naturalSizes_[name] = *declared;  // no rasterising just to learn the size
      return *declared;
    }
    SDL_RWops* mem = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    if (SDL_Surface* s = IMG_LoadSVG_RW(mem)) {
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    }
    SDL_RWclose(mem);
  }
  naturalSizes_[name] = size;
  return size;
}

// Made on first use and kept until Clear. A failure is not remembered, so the next call tries
// again.
SDL_Texture* SpriteCache::Glow() {
  if (glow_) return glow_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGlowSize, kGlowSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const float half = kGlowSize / 2.0f;
  for (int y = 0; y < kGlowSize; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < kGlowSize; ++x) {
      // Measured from the pixel's centre and scaled so that the middle of each side lies at about
      // 1; the corners reach about 1.41. Falloff is given the square of it.
      float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      row[x * 4 + 3] = static_cast<Uint8>(GlowBlit::Falloff(d * d) * 255.0f + 0.5f);
    }
  }
  glow_ = ScreenTexture(s);
  SDL_FreeSurface(s);
  return glow_;
}
