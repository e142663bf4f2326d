#pragma once

#include <SDL.h>

#include <functional>

// The picture of a text: a texture of the renderer that made it, which only a
// live renderer may be asked to free.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  // Frees the texture while its renderer is still the device's, and forgets it either way.
  void Release();
  // A blended texture of width x height that `draw` paints (RGBA32), or null.
  static SDL_Texture* Create(SDL_Renderer* renderer, int width, int height,
                             const std::function<void(SDL_Surface*)>& draw);
};
