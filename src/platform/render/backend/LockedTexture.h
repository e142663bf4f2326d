#pragma once

#include <SDL.h>

#include <functional>

// SDL's software renderer hands out a streaming texture's own pixels when it is locked, so a
// picture can be written straight into them instead of beside the texture.
namespace LockedTexture {
struct Painted {
  SDL_Texture* texture = nullptr;
  SDL_Surface* view = nullptr;  // a surface over the texture's pixels; the caller frees it
};

// A streaming texture of `format` whose pixels `fill` writes through a surface over them.
// Both are null when SDL refuses or `fill` returns false.
Painted Paint(SDL_Renderer* renderer, Uint32 format, int width, int height,
              const std::function<bool(SDL_Surface*)>& fill);
}  // namespace LockedTexture
