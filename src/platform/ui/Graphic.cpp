/*
 * Draws a widget in up to two passes, an enabled shadow and then the graphic, both through the
 * derived class's DrawGraphic. It also supplies the plain rectangle fill and the turning about the
 * pivot. Positions count y from the bottom until they are handed to SDL, where they are flipped.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shadow.h"

uint8_t Graphic::ToByte(float channel) {
  // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128, and 1.0 still
  // ends at 255.
  return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Graphic::StateTint() const {
  auto* button = GetComponent<Button>();
  return button ? button->Tint() : Color{};
}

namespace {
Vec2 Rotated(Vec2 v, float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  float c = std::cos(a);
  float s = std::sin(a);
  // With y pointing up, positive degrees turn anticlockwise: (1, 0) turned by 90 becomes (0, 1).
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

float Graphic::Turn() const { return GetTransform().GetLocalRotation(); }

Vec2 Graphic::PivotPoint() const {
  ScreenRect r = Rect();
  auto* rect = GetComponent<UIRect>();
  // An object without a UIRect turns about its centre.
  Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
  return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

void Graphic::Fill(UiDrawContext& ctx, const ScreenRect& dst, Vec2 offset, Color tint) const {
  SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  float turn = Turn();
  if (turn == 0.0f) {
    SDL_FRect to = ToSdl(ctx.ToPixels(dst));
    SDL_SetRenderDrawColor(ctx.backend.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(ctx.backend.renderer, &to);
    return;
  }
  // dst has already been moved by offset, so the pivot must move with it; otherwise a turned
  // shadow would swing about the wrong point.
  Vec2 p = PivotPoint() + offset;
  const Vec2 corners[] = {{dst.x, dst.y},
                          {dst.x + dst.width, dst.y},
                          {dst.x + dst.width, dst.y + dst.height},
                          {dst.x, dst.y + dst.height}};
  std::array<SDL_Vertex, 4> v{};
  for (size_t i = 0; i < v.size(); ++i) {
    Vec2 q = p + Rotated(corners[i] - p, turn);
    // The flip to y-from-the-top comes after the turn, which keeps the turn anticlockwise on
    // screen.
    v[i] = {{q.x, static_cast<float>(ctx.screenHeight) - q.y}, c, {0.0f, 0.0f}};
  }
  // Two triangles share the diagonal from corner 0 to corner 2.
  const int quad[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.backend.renderer, nullptr, v.data(), static_cast<int>(v.size()), quad, 6);
}

void Graphic::Draw(UiDrawContext& ctx) {
  Color state = StateTint();
  if (auto* shadow = GetComponent<Shadow>(); shadow && shadow->enabled) {
    auto* rect = GetComponent<UIRect>();
    float unit = rect ? rect->UnitScale() : 1.0f;
    Color tint = shadow->effectColor;
    // A shadow alpha of 0.5 under a widget alpha of 0.8 and a state alpha of 0.5 gives 0.2.
    tint.a *= color.a * state.a;  // the shadow keeps its colour; only the widget's alpha reaches it
    // The shadow falls the same way on the turned widget's own axes.
    DrawGraphic(ctx, tint, Rotated(shadow->effectDistance * unit, Turn()), true);
  }
  DrawGraphic(ctx, Multiply(color, state), {}, false);
}
