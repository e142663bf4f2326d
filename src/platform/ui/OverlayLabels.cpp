/*
 * Paints text labels from a cache of textures keyed by text and pixel size. Paint rasterises a
 * label on its first use and afterwards only copies the texture, with colour and position applied
 * at each call, so changing those costs no new texture. The one cache is shared by all calls and
 * belongs to one renderer at a time. Clear destroys textures, so it must run while that renderer
 * still lives.
 */
#include "platform/ui/OverlayLabels.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "platform/render/RenderDevice.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/ui/backend/FontLibrary.h"
#include "platform/ui/backend/TextLayout.h"

namespace {
// A read-out changes a few times a second; this many labels is plenty.
constexpr size_t kKeep = 64;

struct Cached {
  // Stays null when there was no font, no text or no surface. Such an entry is cached as well, and
  // Paint skips it.
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

struct Cache {
  SDL_Renderer* owner = nullptr;
  std::map<std::pair<std::string, int>, Cached> labels;
  int renders = 0;
  // Fit only while the owning renderer lives, as SDL frees a renderer's textures with it. That is
  // why Paint merely clears the map when the renderer has changed.
  void Drop() {
    for (auto& [key, c] : labels)
      if (c.texture) SDL_DestroyTexture(c.texture);
    labels.clear();
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

Cached Rasterise(SDL_Renderer* sdl, const std::string& text, int size) {
  Cached c;
  TTF_Font* font = FontLibrary::Instance().Get(size);
  if (!font || text.empty()) return c;
  SDL_Surface* s = TextLayout::Render(font, {text}, 1.0f, 0.0f);
  if (!s) return c;
  c.texture = SDL_CreateTextureFromSurface(sdl, s);
  c.width = s->w;
  c.height = s->h;
  SDL_FreeSurface(s);
  // Counts rendered surfaces; a label found in the cache does not get here.
  ++TheCache().renders;
  return c;
}
}  // namespace

void OverlayLabels::Paint(RenderDevice& device, const Overlay::LabelCall& label) {
  Cache& cache = TheCache();
  if (cache.owner != device.Backend().renderer) {
    cache.labels.clear();  // textures of another renderer died with it
    cache.owner = device.Backend().renderer;
  }
  auto key = std::make_pair(label.text, label.size);
  auto it = cache.labels.find(key);
  if (it == cache.labels.end()) {
    // A full cache is emptied as a whole: the 65th different label drops the other 64, and those
    // still in use are rasterised again when next painted. This must come before the insertion, or
    // the new entry would be lost too.
    if (cache.labels.size() >= kKeep) cache.Drop();
    it = cache.labels.emplace(key, Rasterise(device.Backend().renderer, label.text, label.size)).first;
  }
  const Cached& c = it->second;
  if (!c.texture) return;
  // Clamps, then rounds to the nearest step, so 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  SDL_SetTextureColorMod(c.texture, byte(label.color.r), byte(label.color.g), byte(label.color.b));
  SDL_SetTextureAlphaMod(c.texture, byte(label.color.a));
  SDL_FRect dst{label.x, label.y, static_cast<float>(c.width), static_cast<float>(c.height)};
  SDL_RenderCopyF(device.Backend().renderer, c.texture, nullptr, &dst);
}

int OverlayLabels::TextWidth(const std::string& text, int pixelSize) {
  TTF_Font* font = FontLibrary::Instance().Get(pixelSize);
  int w = 0, h = 0;
  // Measures through the font alone, without rasterising or touching the cache. TTF_SizeUTF8
  // returns nonzero on failure.
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int OverlayLabels::RenderCount() { return TheCache().renders; }

void OverlayLabels::Clear() {
  TheCache().Drop();
  // With no owner, the next Paint adopts whichever renderer it is given.
  TheCache().owner = nullptr;
}
