/*
 * Builds the water's parts once, in Awake: four border objects and a bubble system, made from
 * templates and sized from the area's position and scale. Both are measured from the full scale,
 * which is read before the area's own fill is shrunk. An empty template name skips its part.
 */
#include "level/FreeMovementArea.h"

#include <algorithm>

#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

void FreeMovementArea::Fields(FieldSet<FreeMovementArea>& f) {
  using A = FreeMovementArea;
  f.Add("isFast", &A::isFast)
      .Required("border", &A::border)
      .Required("cNormal", &A::cNormal)
      .Required("cFast", &A::cFast);
  f.Required("cFast2", &A::cFast2).Required("pSystem", &A::pSystem).Add("speedBoost", &A::speedBoost);
  f.Runtime("particleSystem", &A::particleSystem);
}

namespace {
// A bubble count for an area of any size: within 0 .. the particle cap before it becomes an int.
int WaterBubbleBudget(float amount) {
  if (!(amount > 0.0f)) return 0;  // NaN too
  // The cap is applied while the amount is still a float, because converting a float beyond the
  // int range is undefined.
  return static_cast<int>(
      std::min(Mathf::RoundToEven(amount), static_cast<float>(ParticleSystem::kParticleCap)));
}
}  // namespace

int FreeMovementArea::MaxParticles(float sx, float sy) {
  // An area of 6 by 10 gives 60 / 30 * 200 = 400 bubbles, unless the cap is lower.
  return WaterBubbleBudget(sx * sy / kAreaPerUnit * kParticlesPerUnit);
}

int FreeMovementArea::EmissionRate(float sx, float sy) {
  // The same 6 by 10 area emits 60 / 30 * 20 = 40 bubbles per second.
  return WaterBubbleBudget(sx * sy / kAreaPerUnit * kRatePerUnit);
}

void FreeMovementArea::Awake() {
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  Vec3 s = t.GetLocalScale();
  MakeBorders(p, s);
  MakeBubbles(p, s);
  if (isFast)
    if (auto* r = GetObject().GetComponent<SpriteRenderer>()) r->color = cFast2;
  // The fill sits inside the border.
  t.SetLocalScale({s.x - kBorder, s.y - kBorder, s.z});
}

void FreeMovementArea::MakeBorders(Vec3 p, Vec3 s) {
  // Without a template borders_ stays all null, so users of Borders() must check its entries.
  if (border.name.empty()) return;
  const float half = kBorder / 2.0f;
  // Each side lies wholly within the area's edge. Left and right are shorter by two thicknesses,
  // 1.92 for a height of 2, so they fit between bottom and top without overlapping at the corners.
  struct Side {
    Vec3 at;
    Vec3 scale;
  } sides[4] = {
      {{p.x, p.y - s.y / 2.0f + half, p.z}, {s.x, kBorder, 1.0f}},
      {{p.x, p.y + s.y / 2.0f - half, p.z}, {s.x, kBorder, 1.0f}},
      {{p.x - s.x / 2.0f + half, p.y, p.z}, {kBorder, s.y - 2.0f * kBorder, 1.0f}},
      {{p.x + s.x / 2.0f - half, p.y, p.z}, {kBorder, s.y - 2.0f * kBorder, 1.0f}},
  };
  Scene& scene = GetObject().GetScene();
  for (int i = 0; i < 4; ++i) {
    Object& b = SceneLoader::Instantiate(border.name, scene, sides[i].at, 0.0f);
    b.transform.SetLocalScale(sides[i].scale);
    if (auto* r = b.GetComponent<SpriteRenderer>()) r->color = isFast ? cFast : cNormal;
    borders_[i] = &b;
  }
}

void FreeMovementArea::MakeBubbles(Vec3 p, Vec3 s) {
  if (pSystem.name.empty()) return;
  Object& o = SceneLoader::Instantiate(pSystem.name, GetObject().GetScene(), {p.x, p.y, p.z + 0.1f}, 0.0f);
  particleSystem = o.GetComponent<ParticleSystem>();
  // The object made from the template stays in the scene in this case; only particleSystem remains
  // null.
  if (!particleSystem) {
    Log::Error("FreeMovementArea on \"" + GetObject().Path() + "\": template \"" + pSystem.name +
               "\" has no ParticleSystem, so the water has no bubbles");
    return;
  }
  // Box and budgets are set before Play, so the system starts with this area's values.
  particleSystem->shapeSize = {s.x - kBubbleMargin, s.y - kBubbleMargin};
  particleSystem->maxParticles = MaxParticles(s.x, s.y);
  particleSystem->emissionRate = static_cast<float>(EmissionRate(s.x, s.y));
  particleSystem->playOnAwake = true;
  particleSystem->Play();
}
