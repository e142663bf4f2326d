/*
 * Paints a new streaming texture in place, through a callback that runs while the texture is
 * locked.
 */
#include "platform/render/backend/LockedTexture.h"

LockedTexture::Painted LockedTexture::Paint(SDL_Renderer* renderer, Uint32 format, int width, int height,
                                            const std::function<bool(SDL_Surface*)>& fill) {
  SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!t) return {};
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Surface* view = nullptr;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
    view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if (view && !fill(view)) {
      SDL_FreeSurface(view);
      view = nullptr;
    }
    SDL_UnlockTexture(t);
  }
  // Null after a failed lock, surface or fill alike.
  if (!view) {
    SDL_DestroyTexture(t);
    return {};
  }
  // The view only borrows the texture's pixels, so it must not be used once the texture is
  // destroyed.
  return {t, view};
}
