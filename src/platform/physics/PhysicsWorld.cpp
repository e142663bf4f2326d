#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <bit>

#include "platform/core/Log.h"
#include "platform/core/MovedObjects.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

PhysicsWorld& PhysicsWorld::Instance() {
  // Never destroyed: colliders of the last scenes still leave it at exit.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() { MakeWorld(); }
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::MakeWorld() {
  world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
  world_->SetAllowSleeping(false);  // bodies moved by SetTransform would doze off and stop reporting
  world_->SetContinuousPhysics(false);
  world_->SetAutoClearForces(false);  // nothing applies forces, and clearing them walks every body
  world_->SetContactListener(&recorder_);
  world_->SetContactFilter(&recorder_);
}

void PhysicsWorld::Reset() {
  held_.Clear();
  movers_.clear();
  for (Collider* c : colliders_) {
    c->body_ = nullptr;
    c->fixture_ = nullptr;
    c->proxyId_ = -1;
    c->pushedPose_ = 0;
    MarkChanged(*c);
  }
  MakeWorld();
  recorder_.events.clear();
  delivering_.clear();
  stats_ = {};
}

void PhysicsWorld::Register(Collider& c) {
  if (c.registryIndex_ >= 0) return;
  c.registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  if (changed_.size() * 64 < colliders_.size()) changed_.push_back(0);
  MarkChanged(c);
}

void PhysicsWorld::MarkChanged(const Collider& c) {
  if (c.registryIndex_ < 0) return;
  changed_[c.registryIndex_ / 64] |= Bit(c.registryIndex_);
}

bool PhysicsWorld::TakeMark(int index) {
  uint64_t& word = changed_[index / 64];
  bool marked = (word & Bit(index)) != 0;
  word &= ~Bit(index);
  return marked;
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.registryIndex_ < 0) return;
  if (c.body_) {
    held_.Forget(c);
    SetDynamic(c, false);
    c.silent_ = true;
    world_->DestroyBody(c.body_);
    c.silent_ = false;
    c.body_ = nullptr;
    c.fixture_ = nullptr;
    c.proxyId_ = -1;
    --stats_.bodies;
  }
  // The last collider fills the gap and takes its mark along.
  Collider* last = colliders_.back();
  bool lastMarked = TakeMark(last->registryIndex_);
  TakeMark(c.registryIndex_);
  colliders_[c.registryIndex_] = last;
  last->registryIndex_ = c.registryIndex_;
  colliders_.pop_back();
  c.registryIndex_ = -1;
  if (lastMarked) MarkChanged(*last);
  Scrub(recorder_.events, c);
  Scrub(delivering_, c);
}

void PhysicsWorld::Scrub(std::vector<ContactEvent>& events, const Collider& c) {
  for (ContactEvent& e : events)
    if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
}

void PhysicsWorld::Step(float) {
  if (inDelivery_) {
    Log::Error("PhysicsWorld::Step called from a contact handler; ignored");
    return;
  }
  SyncChanged();
  // The contacts of this pass read the poses of bodies near the movers.
  held_.GiveNear(movers_, Tree());
  // A zero step finds and updates contacts but integrates nothing.
  world_->Step(0.0f, 1, 1);
  ++stats_.steps;
  Deliver();
}

void PhysicsWorld::Sync() {
  SyncChanged();
  held_.GiveAll();
}

void PhysicsWorld::SyncChanged() {
  // When a good part of the world moved, one walk over all colliders is cheaper
  // than hearing of each move; colliders that did not change are left as they are.
  if (MovedObjects::Count() * 4 >= colliders_.size())
    SyncAll();
  else
    SyncMarked();
}

void PhysicsWorld::SyncAll() {
  MovedObjects::Drop();
  std::fill(changed_.begin(), changed_.end(), 0);
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
}

void PhysicsWorld::SyncMarked() {
  MovedObjects::TellWatchers();
  // In registry order, as Box2D's pair search depends on the order of the moves.
  for (size_t w = 0; w < changed_.size(); ++w) {
    while (uint64_t bits = changed_[w]) {
      changed_[w] = bits & (bits - 1);
      SyncCollider(*colliders_[w * 64 + static_cast<size_t>(std::countr_zero(bits))]);
    }
  }
}

void PhysicsWorld::SyncCollider(Collider& c) {
  ++stats_.collidersSynced;
  bool objectActive = c.GetObject().ActiveInHierarchy();
  if (!objectActive || !c.enabled) {
    // Switched off: partners hear the exit. Deactivated or destroyed: nobody does.
    Disable(c, !objectActive);
    return;
  }
  if (!c.body_) {
    CreateBody(c);
    return;
  }
  b2BodyType type = c.rigidbody_ ? b2_dynamicBody : b2_staticBody;
  // The zero step never runs Box2D's late pair search, so anything that only
  // touches the broad phase (a new type, waking up) is followed by SetTransform.
  bool forcePush = false;
  if (c.body_->GetType() != type) {
    held_.Give(c);
    c.silent_ = true;
    c.body_->SetType(type);
    c.silent_ = false;
    SetDynamic(c, type == b2_dynamicBody);
    forcePush = true;
  }
  if (!c.body_->IsEnabled()) {
    EnableBody(c);
    forcePush = true;
  }
  bool poseChanged = forcePush || c.GetTransform().PoseVersion() != c.pushedPose_;
  bool shapeChanged = c.Dimensions() != c.builtDimensions_ || c.offset_ != c.builtOffset_;
  if (poseChanged) {
    Vec3 scale = c.GetTransform().GetLossyScale();
    shapeChanged = shapeChanged || scale != c.builtScale_;
    c.builtScale_ = scale;
  }
  if (c.isTrigger_ != c.builtTrigger_) {
    ReplaceFixture(c);
    shapeChanged = true;
  } else if (shapeChanged) {
    Reshape(c);
  }
  if (poseChanged || shapeChanged) PushPose(c, !forcePush && !shapeChanged);
  if (type == b2_dynamicBody) c.body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

void PhysicsWorld::Disable(Collider& c, bool silent) {
  if (!c.body_ || !c.body_->IsEnabled()) return;
  // The proxies it gets back when enabled are made at the pose Box2D has.
  held_.Give(c);
  c.silent_ = silent;
  c.body_->SetEnabled(false);
  c.silent_ = false;
  c.proxyId_ = -1;
}

void PhysicsWorld::EnableBody(Collider& c) {
  c.body_->SetEnabled(true);
  c.proxyId_ = HeldPoses::ProxyOf(*c.fixture_);
}

void PhysicsWorld::SetDynamic(Collider& c, bool dynamic) {
  auto at = std::find(movers_.begin(), movers_.end(), &c);
  if (dynamic && at == movers_.end()) movers_.push_back(&c);
  if (!dynamic && at != movers_.end()) movers_.erase(at);
}

const b2BroadPhase& PhysicsWorld::Tree() const { return world_->GetContactManager().m_broadPhase; }

void PhysicsWorld::CreateBody(Collider& c) {
  b2BodyDef def;
  def.type = c.rigidbody_ ? b2_dynamicBody : b2_staticBody;
  def.fixedRotation = true;
  def.gravityScale = 0.0f;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.body_ = world_->CreateBody(&def);
  SetDynamic(c, def.type == b2_dynamicBody);
  ++stats_.bodies;
  c.builtScale_ = c.GetTransform().GetLossyScale();
  ReplaceFixture(c);
  PushPose(c, false);
}

void PhysicsWorld::ReplaceFixture(Collider& c) {
  // A new fixture, not SetSensor: a switch between trigger and solid must end
  // the old overlap and begin a new one, as the handlers expect.
  held_.Give(c);  // the new proxy is made at the pose Box2D has
  if (c.fixture_) c.body_->DestroyFixture(c.fixture_);
  ColliderShape shape;
  c.BuildShape(c.builtScale_, shape);
  b2FixtureDef def;
  def.shape = &shape.Get();
  def.isSensor = c.isTrigger_;
  def.density = 0.0f;
  def.friction = 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = c.body_->CreateFixture(&def);
  c.proxyId_ = HeldPoses::ProxyOf(*c.fixture_);
  c.builtBounds_ = shape.bounds;
  c.builtTrigger_ = c.isTrigger_;
  c.builtDimensions_ = c.Dimensions();
  c.builtOffset_ = c.offset_;
  ++stats_.shapesBuilt;
}

void PhysicsWorld::Reshape(Collider& c) {
  // In place, so that a growing or shrinking shape keeps its overlaps.
  held_.Give(c);
  ColliderShape shape;
  c.BuildShape(c.builtScale_, shape);
  shape.CopyInto(*c.fixture_->GetShape());
  c.builtBounds_ = shape.bounds;
  c.builtDimensions_ = c.Dimensions();
  c.builtOffset_ = c.offset_;
  ++stats_.shapesBuilt;
}

void PhysicsWorld::PushPose(Collider& c, bool mayHold) {
  const Transform& t = c.GetTransform();
  Vec3 p = t.GetPosition();
  float radians = t.GetRotation() * Mathf::Deg2Rad;
  c.pushedPose_ = t.PoseVersion();
  ++stats_.posesPushed;
  if (mayHold && c.body_->GetType() == b2_staticBody && held_.Hold(c, {p.x, p.y}, radians, Tree())) {
    ++stats_.posesHeld;
    return;
  }
  held_.Forget(c);  // superseded: what was held moved nothing in the tree
  // SetTransform also refreshes the broad phase after a reshape.
  c.body_->SetTransform(b2Vec2(p.x, p.y), radians);
}

void PhysicsWorld::Deliver() {
  inDelivery_ = true;
  delivering_.swap(recorder_.events);
  recorder_.events.clear();
  for (size_t k = 0; k < delivering_.size(); ++k) {
    DeliverTo(k, true);
    DeliverTo(k, false);
  }
  delivering_.clear();
  inDelivery_ = false;
}

void PhysicsWorld::DeliverTo(size_t k, bool toA) {
  // Handlers may switch shapes off, destroy objects or even drop the scene:
  // look at the event again before every call.
  auto receiver = [&]() -> Collider* {
    if (k >= delivering_.size()) return nullptr;
    return toA ? delivering_[k].a : delivering_[k].b;
  };
  auto partner = [&]() -> Collider* {
    if (k >= delivering_.size()) return nullptr;
    return toA ? delivering_[k].b : delivering_[k].a;
  };
  if (!receiver() || !partner() || !receiver()->IsLive()) return;
  Object& object = receiver()->GetObject();
  const ContactEvent::Kind kind = delivering_[k].kind;
  Collision collision;
  collision.collider = partner();
  collision.other = &partner()->GetObject();
  for (int i = 0; i < delivering_[k].pointCount; ++i) collision.contacts.push_back(delivering_[k].points[i]);
  for (size_t i = 0;; ++i) {
    Collider* self = receiver();
    Collider* other = partner();
    if (!self || !other || !self->IsLive() || i >= object.Components().size()) return;
    Component& component = *object.Components()[i];
    if (kind == ContactEvent::Kind::TriggerEnter) component.OnTriggerEnter(*other);
    if (kind == ContactEvent::Kind::TriggerExit) component.OnTriggerExit(*other);
    if (kind == ContactEvent::Kind::CollisionEnter) component.OnCollisionEnter(collision);
    ++stats_.eventsDelivered;
  }
}
