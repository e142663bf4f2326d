#pragma once

#include <vector>

#include "platform/core/Vec.h"

class b2BroadPhase;
class b2Fixture;
class Collider;

// Static bodies whose latest pose Box2D has not been given yet. Moving a
// static body only changes Box2D's tree when the shape leaves its fattened box
// there, and that box is readable: while it still holds the shape, the pose is
// kept here instead of costing a full SetTransform. Box2D learns of every kept
// pose before it could read it: a contact pass gives those near a moving body,
// a line cast all of them, and any other change to the body its own first. The
// tree, its list of moved proxies and so the order of contacts stay exactly as
// if every pose had been given at once.
class HeldPoses {
 public:
  // Keeps the pose when Box2D's tree would keep the collider's proxy where it
  // is (with a safety margin for rounding); says whether it did.
  bool Hold(Collider& c, Vec2 position, float radians, const b2BroadPhase& tree);
  // Gives the collider's kept pose to Box2D, if it has one.
  void Give(Collider& c);
  // The collider's body takes a newer pose straight away, or goes: its kept one is dropped.
  void Forget(Collider& c);
  void GiveAll();
  // Gives the kept poses of bodies whose proxies meet a mover's: the contacts
  // of the coming pass may look at them.
  void GiveNear(const std::vector<Collider*>& movers, const b2BroadPhase& tree);
  // The world is made anew: nothing is kept any longer.
  void Clear();
  std::size_t Count() const { return held_.size(); }
  // The broad-phase proxy of a fixture on an enabled body.
  static int ProxyOf(const b2Fixture& f);

 private:
  std::vector<Collider*> held_;
  std::vector<Collider*> near_;  // scratch of GiveNear
};
