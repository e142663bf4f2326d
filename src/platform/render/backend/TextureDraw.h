#pragma once

#include <SDL.h>

// The one way pictures reach the screen. SDL's software renderer (every
// off-screen frame, and phones without a GPU) copies a texture 1:1 much faster
// than it stretches it, and turns it through a fresh rotated surface on every
// call; so a copy that is within a pixel of the texture's size is snapped to
// it, a right-angle turn of such a copy comes from pixels turned once, and a
// turn that is not a right angle goes as two textured triangles.
namespace TextureDraw {
// `degrees` clockwise on screen about `centre` (relative to `dst`; null: its middle).
void Copy(SDL_Renderer* sdl, SDL_Texture* texture, SDL_FRect dst, double degrees = 0.0,
          const SDL_FPoint* centre = nullptr, SDL_RendererFlip flip = SDL_FLIP_NONE);
}  // namespace TextureDraw
