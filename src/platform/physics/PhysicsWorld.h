#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/ContactEvent.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/HeldPoses.h"

class b2BroadPhase;
class b2World;
class Collider;

// Counters since the last reset, for tests and benchmarks.
struct PhysicsStats {
  long posesPushed = 0;      // object poses brought up to date
  long posesHeld = 0;        // of those, kept back until Box2D needs them (HeldPoses)
  long shapesBuilt = 0;      // fixtures created, replaced or reshaped
  long steps = 0;            // contact passes run
  long eventsDelivered = 0;  // handler calls made
  long collidersSynced = 0;  // colliders looked at because they were marked as changed
  int bodies = 0;            // bodies in the world now
};

// The game's one physics world: gravity 0, no sleeping, no collision
// response. Each pass brings the bodies of changed colliders up to date with
// their objects, finds contacts, then calls the handlers. Colliders are marked
// as changed by their transform, by activation and by their own setters, so a
// frame in which nothing moves costs nothing per collider.
class PhysicsWorld {
 public:
  static PhysicsWorld& Instance();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The frame's contact pass. Bodies never move on their own, so `dt` (seconds)
  // only keeps the engine's signature; a paused frame still finds contacts.
  void Step(float dt);
  // Brings every body up to date without a pass (line casts call it). Contact
  // changes this causes are delivered by the next Step.
  void Sync();
  // Gives Box2D the collider's latest pose if it was held back.
  void GiveHeldPose(Collider& c) { held_.Give(c); }
  // Drops every body and pending event; live colliders get new bodies on the next pass.
  void Reset();
  const PhysicsStats& Stats() const { return stats_; }
  b2World& World() { return *world_; }

  // Colliders join when they wake and leave in OnDestroy.
  void Register(Collider& c);
  void Unregister(Collider& c);
  // The collider's pose, activity, flags or size changed: look at it on the next pass.
  void MarkChanged(const Collider& c);

 private:
  PhysicsWorld();
  void MakeWorld();
  void SyncChanged();
  void SyncAll();
  void SyncMarked();
  void SyncCollider(Collider& c);
  void Disable(Collider& c, bool silent);
  void CreateBody(Collider& c);
  void ReplaceFixture(Collider& c);
  void Reshape(Collider& c);
  // `mayHold`: only the pose changed, so Box2D may be spared it for now.
  void PushPose(Collider& c, bool mayHold);
  void SetDynamic(Collider& c, bool dynamic);
  void EnableBody(Collider& c);
  const b2BroadPhase& Tree() const;
  void Deliver();
  void DeliverTo(size_t index, bool toA);
  static void Scrub(std::vector<ContactEvent>& events, const Collider& c);
  static uint64_t Bit(int index) { return uint64_t{1} << (index % 64); }
  // Clears the mark of the collider at `index`; says whether it was set.
  bool TakeMark(int index);

  std::unique_ptr<b2World> world_;
  ContactRecorder recorder_;
  std::vector<Collider*> colliders_;
  std::vector<uint64_t> changed_;  // one bit per entry of colliders_: look at it on the next pass
  std::vector<Collider*> movers_;  // colliders with dynamic bodies
  HeldPoses held_;
  std::vector<ContactEvent> delivering_;
  PhysicsStats stats_;
  bool inDelivery_ = false;  // handlers are running; a nested pass would lose events
};
