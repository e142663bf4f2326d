/*
 * Copies a widget's texture to the screen, taking the plain path when the widget is not turned.
 */
#include "platform/ui/backend/GraphicBlit.h"

#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/TextureDraw.h"

void GraphicBlit::Copy(const Graphic& graphic, UiDrawContext& ctx, SDL_Texture* texture,
                       const ScreenRect& dst, Vec2 offset) {
  SDL_FRect to = ToSdl(ctx.ToPixels(dst));
  float turn = graphic.Turn();
  if (turn == 0.0f) {
    TextureDraw::Copy(ctx.backend.renderer, texture, to);
    return;
  }
  Vec2 p = graphic.PivotPoint() + offset;
  // SDL wants the centre relative to the target's top-left corner with y down, hence the flip and
  // both subtractions.
  SDL_FPoint centre{p.x - to.x, static_cast<float>(ctx.screenHeight) - p.y - to.y};
  TextureDraw::Copy(ctx.backend.renderer, texture, to, -turn, &centre);  // SDL turns clockwise
}
