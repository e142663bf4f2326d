#pragma once

#include <SDL.h>

#include "platform/core/Vec.h"
#include "platform/render/PixelRect.h"

// The SDL objects behind a RenderDevice. The engine's drawing code reaches
// them through DrawContext and RenderDevice::Backend(); the game never does.
struct RenderBackend {
  SDL_Window* window = nullptr;    // null off screen
  SDL_Surface* surface = nullptr;  // the off-screen picture; null in a window
  SDL_Renderer* renderer = nullptr;
};

// Same layout on both sides, so these cost nothing.
inline SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }
inline SDL_FPoint ToSdl(Vec2 p) { return {p.x, p.y}; }
