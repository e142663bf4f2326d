/*
 * Picks a way to draw a texture by its size and angle. Copy first snaps a nearly 1:1 picture to
 * whole pixels; odd angles then go to SoftwareBlit or, when it declines, to two triangles, while
 * right angles use SoftwareBlit's turned copies or SDL's own calls.
 */
#include "platform/render/backend/TextureDraw.h"

#include <cmath>

#include "platform/render/backend/SoftwareBlit.h"

namespace {
// Within a pixel of the texture's own size: draw it at exactly that size, on whole pixels, same centre.
// True when it did, so the copy is 1:1.
bool SnapToTexture(SDL_Texture* texture, SDL_FRect& dst, SDL_FPoint& centre) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  if (std::fabs(dst.w - tw) > 1.0f || std::fabs(dst.h - th) > 1.0f) return false;
  // The pivot's place on screen is held while the size changes. With x 10, width 100.5 and centre
  // 50.25 on a 100-pixel texture, the pivot is at 60.25, the new centre is 50, and x rounds from
  // 10.25 to 10.
  float midX = dst.x + centre.x, midY = dst.y + centre.y;
  float fx = centre.x / dst.w, fy = centre.y / dst.h;
  dst.w = static_cast<float>(tw);
  dst.h = static_cast<float>(th);
  centre = {fx * dst.w, fy * dst.h};
  dst.x = std::round(midX - centre.x);
  dst.y = std::round(midY - centre.y);
  return true;
}

bool IsRightAngle(double degrees) {
  double quarter = degrees / 90.0;
  // The tolerance absorbs rounding in computed angles: 89.99999 still counts as a quarter turn.
  return std::fabs(quarter - std::round(quarter)) < 1e-6;
}

// SDL's geometry path ignores the texture's colour and alpha modulation: carry them on the vertices.
SDL_Color Modulation(SDL_Texture* texture) {
  SDL_Color c{255, 255, 255, 255};
  SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
  SDL_GetTextureAlphaMod(texture, &c.a);
  return c;
}

void Triangles(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_FRect& dst, double degrees,
               SDL_FPoint centre, SDL_RendererFlip flip) {
  double a = degrees * M_PI / 180.0;
  float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
  float px = dst.x + centre.x, py = dst.y + centre.y;
  const float xs[4] = {dst.x, dst.x + dst.w, dst.x + dst.w, dst.x};
  const float ys[4] = {dst.y, dst.y, dst.y + dst.h, dst.y + dst.h};
  // Flips mirror the texture coordinates only, so the corners and their turn stay the same.
  float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  if (flip & SDL_FLIP_HORIZONTAL)
    for (float& u : us) u = 1.0f - u;
  if (flip & SDL_FLIP_VERTICAL)
    for (float& v : vs) v = 1.0f - v;
  SDL_Color colour = Modulation(texture);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    float dx = xs[i] - px, dy = ys[i] - py;  // y points down, so this turns clockwise on screen
    v[i].position = {px + dx * c - dy * s, py + dx * s + dy * c};
    v[i].color = colour;
    v[i].tex_coord = {us[i], vs[i]};
  }
  // The corners run round from the top left; both triangles share the diagonal from 0 to 2.
  static const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, texture, v, 4, order, 6);
}
}  // namespace

void TextureDraw::Copy(SDL_Renderer* sdl, SDL_Texture* texture, SDL_FRect dst, double degrees,
                       const SDL_FPoint* centre, SDL_RendererFlip flip) {
  // Written as a negated comparison so that a NaN size is turned away too.
  if (!texture || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
  SDL_FPoint pivot = centre ? *centre : SDL_FPoint{dst.w * 0.5f, dst.h * 0.5f};
  bool oneToOne = SnapToTexture(texture, dst, pivot);
  if (!IsRightAngle(degrees)) {
    if (!SoftwareBlit::CopyTurned(sdl, texture, dst, degrees, pivot, flip))
      Triangles(sdl, texture, dst, degrees, pivot, flip);
    return;
  }
  const int quarters = static_cast<int>(std::lround(degrees / 90.0));
  if (oneToOne && SoftwareBlit::CopyQuarterTurned(sdl, texture, dst, quarters, pivot, flip)) return;
  // quarters may be negative or above 3; the remainder also catches full turns such as 360 or -360
  // degrees.
  if (quarters % 4 == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(sdl, texture, nullptr, &dst);
    return;
  }
  SDL_RenderCopyExF(sdl, texture, nullptr, &dst, degrees, &pivot, flip);
}
