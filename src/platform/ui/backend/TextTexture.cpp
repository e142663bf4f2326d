#include "platform/ui/backend/TextTexture.h"

#include "platform/render/RenderDevice.h"
#include "platform/render/backend/LockedTexture.h"
#include "platform/render/backend/RenderBackend.h"

void TextTexture::Release() {
  // A texture dies with its renderer; only a live one may be asked to free it.
  RenderDevice* d = RenderDevice::Current();
  if (texture && d && d->Backend().renderer == owner) SDL_DestroyTexture(texture);
  texture = nullptr;
}

namespace {
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The text is painted straight into the texture's own pixels, with no picture of it made
// beside the texture.
SDL_Texture* PaintedInPlace(SDL_Renderer* renderer, int width, int height,
                            const std::function<void(SDL_Surface*)>& draw) {
  auto [t, view] = LockedTexture::Paint(renderer, SDL_PIXELFORMAT_RGBA32, width, height, [&](SDL_Surface* s) {
    draw(s);
    return true;
  });
  SDL_FreeSurface(view);
  return t;
}
}  // namespace

SDL_Texture* TextTexture::Create(SDL_Renderer* renderer, int width, int height,
                                 const std::function<void(SDL_Surface*)>& draw) {
  SDL_Texture* t = nullptr;
  if (IsSoftware(renderer)) {
    t = PaintedInPlace(renderer, width, height, draw);
  } else if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    draw(s);
    t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
  }
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}
