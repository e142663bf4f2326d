#pragma once

#include <SDL.h>

// The lights' glow on a software renderer: a soft disc added onto the frame.
// The disc is kept as an 8-bit coverage picture per pixel size (sizes rounded
// to a few pixels, which a soft glow does not show), so a frame only adds the
// cached disc, tinted, with saturation; SDL's own blitter takes about 10 ns a
// pixel for a tinted additive copy, and a light can cover a third of the screen.
namespace GlowBlit {
// Coverage of the glow at `t` = (distance / radius)², 0..1: broad in the middle, flat at the rim.
float Falloff(float t);
// Adds the glow of radius `radius` pixels centred at `centre` with `tint` (alpha
// scales it); false when the renderer has no software target (SDL must draw it).
bool Add(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color tint);
// Cached discs, for tests.
int CachedDiscs();
void ClearCache();
}  // namespace GlowBlit
