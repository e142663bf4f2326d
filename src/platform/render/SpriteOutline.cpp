#include "platform/render/SpriteOutline.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// A hair behind the sprite in depth: drawn before it, after anything farther.
constexpr float kBehind = 1e-4f;
constexpr int kSteps = 12;  // copies around the rim; enough to look round at phone sizes
}  // namespace

void SpriteOutline::Fields(FieldSet<SpriteOutline>& f) {
  f.Add("color", &SpriteOutline::color);
  f.Add("width", &SpriteOutline::width);
}

SpriteRenderer* SpriteOutline::Target() const {
  if (auto* own = GetComponent<SpriteRenderer>()) return own;
  Object* parent = GetObject().Parent();
  return parent ? parent->GetComponent<SpriteRenderer>() : nullptr;
}

float SpriteOutline::SortDepth() const {
  SpriteRenderer* t = Target();
  return (t ? t->SortDepth() : Drawable::SortDepth()) + kBehind;
}

void SpriteOutline::Draw(DrawContext& ctx) {
  SpriteRenderer* t = Target();
  if (!t || !t->IsActiveAndEnabled() || width <= 0.0f || color.a <= 0.0f) return;
  SpriteRenderer::Quad q = t->ScreenQuad(ctx);
  float r = width * ctx.PixelsPerUnit();
  for (int i = 0; i < kSteps; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / kSteps;
    SpriteRenderer::Quad shifted = q;
    shifted.rect.x += r * std::cos(a);
    shifted.rect.y += r * std::sin(a);
    t->DrawPicture(ctx, shifted, SpriteVariant::Silhouette, color);
  }
}
