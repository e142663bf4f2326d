#include "platform/physics/Collider.h"

#include <box2d/b2_distance.h>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

void Collider::Awake() {
  rigidbody_ = GetObject().GetComponent<Rigidbody>();
  GetObject().Watch(*this);
  PhysicsWorld::Instance().Register(*this);
}

void Collider::OnDestroy() {
  GetObject().Unwatch(*this);
  PhysicsWorld::Instance().Unregister(*this);
}

void Collider::MarkChanged() { PhysicsWorld::Instance().MarkChanged(*this); }

void Collider::SetEnabled(bool on) {
  enabled = on;
  MarkChanged();
}

void Collider::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  MarkChanged();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  MarkChanged();
}

const b2Body* Collider::Body() {
  PhysicsWorld::Instance().GiveHeldPose(*this);
  return body_;
}

bool Collider::IsLive() const { return enabled && GetObject().ActiveInHierarchy(); }

Vec2 Collider::ClosestPoint(Vec2 point) const {
  // Read the pose now rather than from the body: the object may have moved this frame.
  const Transform& t = GetTransform();
  ColliderShape shape;
  BuildShape(t.GetLossyScale(), shape);
  Vec3 position = t.GetPosition();

  b2DistanceInput input;
  input.proxyA.Set(&shape.Get(), 0);
  b2Vec2 target(point.x, point.y);
  input.proxyB.Set(&target, 1, 0.0f);
  input.transformA.Set(b2Vec2(position.x, position.y), t.GetRotation() * Mathf::Deg2Rad);
  input.transformB.SetIdentity();
  // Radii off: a polygon's skin would put the answer 0.01 outside the box.
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  Vec2 nearest{output.pointA.x, output.pointA.y};
  if (!shape.isCircle) return output.distance > 0.0f ? nearest : point;
  // For a circle the core is its centre; step out to the rim.
  float r = shape.circle.m_radius;
  if (output.distance <= r) return point;
  return nearest + (point - nearest) * (r / output.distance);
}
