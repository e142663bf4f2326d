#pragma once

#include <SDL.h>

// Straight 1:1 copies of pictures into the surface of a software renderer,
// done here instead of by SDL: its blitter takes 2.6 ns a pixel to blend and
// 10 to 12 with a colour or alpha tint, which at a tall phone's size is most
// of a frame. A texture takes this road when its pixels were attached to it.
namespace SoftwareBlit {
// The surface `renderer` draws into, for renderers made by SDL_CreateSoftwareRenderer.
void SetTarget(SDL_Renderer* renderer, SDL_Surface* surface);
void ForgetTarget(SDL_Renderer* renderer);
// The surface set for `renderer` (ARGB8888), or null when SDL draws on its own.
SDL_Surface* Target(SDL_Renderer* renderer);
// Keeps `argb` (ARGB8888, straight alpha, the texture's own pixels) with the texture;
// the caller frees it after the texture, and releases it first.
void AttachPixels(SDL_Texture* texture, SDL_Surface* argb);
// Frees the turned copies made of `argb`; call before freeing it.
void ReleasePixels(SDL_Surface* argb);
// Fills the whole target with one opaque colour; false when SDL must do it.
bool Clear(SDL_Renderer* renderer, SDL_Color colour);
// Draws `texture` with its top-left corner at (x, y) in the target's pixels, with
// the texture's colour and alpha tint and blending; false when SDL must do it.
// A streaming RGBA texture (a text's picture) needs no pixels attached: it lends its own,
// and is blended to the very bytes SDL's blitter makes of it.
bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, int x, int y, SDL_RendererFlip flip);
// The same turned by `quarters` quarter turns clockwise about `centre` (relative to `dst`,
// which has the texture's size). The turned pixels are made once and kept with the texture's.
bool CopyQuarterTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, int quarters,
                       SDL_FPoint centre, SDL_RendererFlip flip);
// The same, stretched into `dst` and turned `degrees` clockwise about `centre` (relative to `dst`).
bool CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, double degrees,
                SDL_FPoint centre, SDL_RendererFlip flip);
}  // namespace SoftwareBlit
