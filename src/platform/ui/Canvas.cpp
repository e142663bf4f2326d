/*
 * Works out how many screen pixels one reference pixel covers, and finds the canvas an object
 * belongs to by walking up its parents.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Screen.h"

void Canvas::Fields(FieldSet<Canvas>& f) {
  f.Add("referenceResolution", &Canvas::referenceResolution);
  f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  f.Add("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFor(float width, float height, Vec2 reference, float match) {
  // Sizes of zero or less would break the division or the logarithm, so they give a neutral scale.
  if (width <= 0.0f || height <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  float m = Mathf::Clamp01(match);
  float logWidth = std::log(width / reference.x);
  float logHeight = std::log(height / reference.y);
  // On 1080 × 2400 with a 1080 × 1920 reference the ratios are 1 and 1.25: match 0 gives 1, match
  // 1 gives 1.25, and 0.5 gives their geometric mean, about 1.118.
  return std::exp((1.0f - m) * logWidth + m * logHeight);
}

float Canvas::ScaleFactor() const {
  return ScaleFor(static_cast<float>(Screen::width), static_cast<float>(Screen::height), referenceResolution,
                  matchWidthOrHeight);
}

Canvas* Canvas::Of(const Object& o) {
  for (const Object* at = &o; at; at = at->Parent())
    if (auto* c = at->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Canvas::IsRoot() const {
  Object* parent = GetObject().Parent();
  // The search starts at the parent, because Of would otherwise find this canvas itself.
  return !parent || !Of(*parent);
}
