#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/SpriteVariant.h"

// SVG sprites rasterised once per pixel size and kept as textures. A name
// stands for content/sprites/NAME.svg. A missing or broken picture is reported
// once, with its name, and draws as nothing.
class SpriteCache {
 public:
  using Variant = SpriteVariant;

  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Texture of `name` rasterised to fit width × height pixels (aspect kept), or null.
  SDL_Texture* Get(const std::string& name, int width, int height, Variant variant = Variant::Picture);
  // `name` drawn into width × height pixels as nine pieces: a band of
  // `borderUnits` SVG units along each edge keeps its shape at `borderPixels`
  // pixels, the edges stretch along their length and the middle fills the rest.
  // Frames stay as thin and corners as round on a long panel as on a short one.
  SDL_Texture* GetSliced(const std::string& name, int width, int height, float borderUnits, int borderPixels,
                         Variant variant = Variant::Picture);
  // The picture's own size in its SVG units; (0, 0) when it cannot be loaded.
  Vec2 NaturalSize(const std::string& name);
  // A soft white disc fading to transparent at its edge, for lights and particles.
  SDL_Texture* Glow();

  int RasterCount() const { return rasterCount_; }  // SVG rasterisations so far
  void Clear();

 private:
  using Key = std::tuple<std::string, int, int, Variant>;
  std::optional<std::string> ReadSvg(const std::string& name);
  SDL_Surface* Rasterise(const std::string& name, int width, int height);
  SDL_Texture* Finish(SDL_Surface* s, Variant variant);
  void ReportMissing(const std::string& name, const std::string& why);
  SDL_Texture* ScreenTexture(SDL_Surface* s);
  SDL_Texture* SharedTexture(int width, int height, const std::function<bool(SDL_Surface*)>& fill);
  SDL_Texture* ComposeSliced(SDL_Surface* picture, int width, int height, int border, Variant variant);

  SDL_Renderer* renderer_;
  std::map<Key, SDL_Texture*> textures_;
  std::map<std::string, Vec2> naturalSizes_;
  std::set<std::string> reported_;
  SDL_Texture* glow_ = nullptr;
  bool software_ = false;             // the renderer draws on the CPU
  std::vector<SDL_Surface*> pixels_;  // views of the textures' own pixels, for the CPU's copies
  int rasterCount_ = 0;
};
