#include "platform/physics/HeldPoses.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "platform/physics/Collider.h"

namespace {
// b2DynamicTree::MoveProxy leaves a proxy alone while its box contains the
// shape's box and lies within that box grown by five extensions. SetTransform
// passes no displacement, so nothing else widens the box.
constexpr float kLargestTreeMargin = 5.0f * b2_aabbExtension;

bool TreeKeepsProxy(const ColliderShape::Bounds& b, Vec2 p, float radians, const b2AABB& tree) {
  float cs = std::cos(radians), sn = std::sin(radians);
  float x = p.x + cs * b.center.x - sn * b.center.y;
  float y = p.y + sn * b.center.x + cs * b.center.y;
  float reachX = std::fabs(cs) * b.half.x + std::fabs(sn) * b.half.y + b.skin;
  float reachY = std::fabs(sn) * b.half.x + std::fabs(cs) * b.half.y + b.skin;
  // Box2D rounds its own way (corner by corner): stay well clear of every edge.
  float slack = 1e-5f * (1.0f + std::fabs(x) + std::fabs(y) + reachX + reachY);
  float inner = slack, outer = kLargestTreeMargin - slack;
  const b2Vec2 &lo = tree.lowerBound, &hi = tree.upperBound;
  bool contains = lo.x <= x - reachX - inner && lo.y <= y - reachY - inner && x + reachX + inner <= hi.x &&
                  y + reachY + inner <= hi.y;
  bool notTooLarge = x - reachX - outer <= lo.x && y - reachY - outer <= lo.y && hi.x <= x + reachX + outer &&
                     hi.y <= y + reachY + outer;
  return contains && notTooLarge;  // false for a pose that is not a number
}
}  // namespace

int HeldPoses::ProxyOf(const b2Fixture& f) {
  // The fixture's first proxy starts with the box GetAABB hands out.
  return reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(0))->proxyId;
}

bool HeldPoses::Hold(Collider& c, Vec2 position, float radians, const b2BroadPhase& tree) {
  if (c.proxyId_ < 0 || !TreeKeepsProxy(c.builtBounds_, position, radians, tree.GetFatAABB(c.proxyId_)))
    return false;
  if (c.heldIndex_ < 0) {
    c.heldIndex_ = static_cast<int>(held_.size());
    held_.push_back(&c);
  }
  c.heldPosition_ = position;
  c.heldAngle_ = radians;
  return true;
}

void HeldPoses::Give(Collider& c) {
  if (c.heldIndex_ < 0) return;
  Forget(c);
  c.body_->SetTransform(b2Vec2(c.heldPosition_.x, c.heldPosition_.y), c.heldAngle_);
}

void HeldPoses::Forget(Collider& c) {
  if (c.heldIndex_ < 0) return;
  Collider* last = held_.back();
  held_[c.heldIndex_] = last;
  last->heldIndex_ = c.heldIndex_;
  held_.pop_back();
  c.heldIndex_ = -1;
}

void HeldPoses::GiveAll() {
  for (Collider* c : held_) {
    c->heldIndex_ = -1;
    c->body_->SetTransform(b2Vec2(c->heldPosition_.x, c->heldPosition_.y), c->heldAngle_);
  }
  held_.clear();
}

void HeldPoses::GiveNear(const std::vector<Collider*>& movers, const b2BroadPhase& tree) {
  if (held_.empty()) return;
  // Collected first and given after the queries: the tree stays untouched while it is walked.
  struct Finder {
    const b2BroadPhase& tree;
    std::vector<Collider*>& found;
    bool QueryCallback(int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
      auto* c = reinterpret_cast<Collider*>(proxy->fixture->GetUserData().pointer);
      if (c && c->heldIndex_ >= 0) found.push_back(c);
      return true;
    }
  } finder{tree, near_};
  near_.clear();
  for (const Collider* m : movers)
    if (m->proxyId_ >= 0) tree.Query(&finder, tree.GetFatAABB(m->proxyId_));
  for (Collider* c : near_) Give(*c);
}

void HeldPoses::Clear() {
  for (Collider* c : held_) c->heldIndex_ = -1;
  held_.clear();
}
