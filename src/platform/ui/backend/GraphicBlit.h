#pragma once

#include <SDL.h>

#include "platform/core/Vec.h"
#include "platform/ui/Graphic.h"

// A widget's picture onto the screen, turned with the widget about its pivot.
namespace GraphicBlit {
// `dst` in screen pixels (y from the bottom), already moved by `offset`.
void Copy(const Graphic& graphic, UiDrawContext& ctx, SDL_Texture* texture, const ScreenRect& dst,
          Vec2 offset);
}  // namespace GraphicBlit
