#include "platform/ui/backend/TextTexture.h"

#include "platform/render/RenderDevice.h"
#include "platform/render/backend/RenderBackend.h"

void TextTexture::Release() {
  // A texture dies with its renderer; only a live one may be asked to free it.
  RenderDevice* d = RenderDevice::Current();
  if (texture && d && d->Backend().renderer == owner) SDL_DestroyTexture(texture);
  texture = nullptr;
}
