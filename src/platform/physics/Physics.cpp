/*
 * Answers line casts by asking Box2D first which shapes contain the start point, then which ones
 * the line enters. MakeCast checks and normalises the input, Run brings the world up to date and
 * feeds both queries into one HitCollector, and hits from the line are sorted by fraction. The
 * public methods differ in whether they keep one hit or all, and Linecast is a Raycast over the
 * vector between its ends.
 */
#include "platform/physics/Physics.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float farAway = 1.0e5f;  // an endless cast stops here, far beyond any level

struct Cast {
  b2Vec2 from;
  b2Vec2 to;
  Vec2 direction;  // unit
  float length = 0.0f;
  uint32_t mask = 0;
  QueryTriggers triggers = QueryTriggers::Ignore;
};

// Collects the hits of one cast; Box2D reports them in no particular order.
class HitCollector : public b2RayCastCallback, public b2QueryCallback {
 public:
  HitCollector(const Cast& cast, bool all) : cast_(cast), all_(all) {}
  std::vector<RaycastHit> hits;

  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!Accepts(f)) return -1.0f;
    RaycastHit hit{Owner(f), {point.x, point.y}, {normal.x, normal.y}, fraction * cast_.length, fraction};
    if (all_) {
      hits.push_back(hit);
      return 1.0f;
    }
    hits.assign(1, hit);
    return fraction;  // clips the line: only nearer shapes are reported from now on
  }

  // Shapes around the origin: a line that starts inside one hits it at once.
  bool ReportFixture(b2Fixture* f) override {
    // The query matches bounding boxes, which can be larger than the shapes, so the exact point
    // test decides.
    if (Accepts(f) && f->TestPoint(cast_.from)) {
      Vec2 origin{cast_.from.x, cast_.from.y};
      hits.push_back({Owner(f), origin, -cast_.direction, 0.0f, 0.0f});
    }
    return true;
  }

 private:
  static Collider* Owner(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
  bool Accepts(b2Fixture* f) const {
    if (f->IsSensor() && cast_.triggers == QueryTriggers::Ignore) return false;
    const Collider* c = Owner(f);
    if (!c) return false;
    int layer = c->GetObject().layer;
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so the range is
    // checked first. Layer 3 passes a mask of 8, as 8 >> 3 leaves bit 0 set.
    return layer >= 0 && layer < 32 && ((cast_.mask >> layer) & 1u);
  }
  const Cast& cast_;
  bool all_;
};

std::optional<Cast> MakeCast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, QueryTriggers t) {
  float len = direction.Length();
  // The negated comparisons turn away NaN as well as zero and negative values.
  if (!(len > 0.0f) || !std::isfinite(len) || !(distance > 0.0f)) return std::nullopt;
  Cast cast;
  cast.direction = direction / len;
  // Fractions are relative to this capped length: on an endless cast a hit 50 units away has
  // fraction 0.0005.
  cast.length = std::min(distance, farAway);
  cast.from = b2Vec2(origin.x, origin.y);
  Vec2 end = origin + cast.direction * cast.length;
  cast.to = b2Vec2(end.x, end.y);
  cast.mask = mask;
  cast.triggers = t;
  return cast;
}

std::vector<RaycastHit> Run(const Cast& cast, bool all) {
  PhysicsWorld& physics = PhysicsWorld::Instance();
  physics.Sync();  // the game moves objects during the frame; cast against where they are now
  HitCollector collector(cast, all);
  b2AABB around;
  around.lowerBound = cast.from - b2Vec2(b2_linearSlop, b2_linearSlop);
  around.upperBound = cast.from + b2Vec2(b2_linearSlop, b2_linearSlop);
  physics.World().QueryAABB(&collector, around);
  // Nothing can be nearer than fraction 0, so the line itself need not be cast.
  if (!all && !collector.hits.empty()) {
    collector.hits.resize(1);
    return collector.hits;
  }
  // Box2D's ray test reports no hit for a shape that contains the start, so those shapes are not
  // listed twice.
  physics.World().RayCast(&collector, cast.from, cast.to);
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
  return collector.hits;
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                           QueryTriggers triggers) {
  std::optional<Cast> cast = MakeCast(origin, direction, distance, layerMask, triggers);
  if (!cast) return std::nullopt;
  std::vector<RaycastHit> hits = Run(*cast, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                            QueryTriggers triggers) {
  std::optional<Cast> cast = MakeCast(origin, direction, distance, layerMask, triggers);
  if (!cast) return {};
  return Run(*cast, true);
}

std::optional<RaycastHit> Physics::Linecast(Vec2 from, Vec2 to, uint32_t layerMask, QueryTriggers triggers) {
  // Equal ends give a zero direction, which MakeCast refuses, so the result is empty even inside a
  // shape.
  return Raycast(from, to - from, (to - from).Length(), layerMask, triggers);
}
