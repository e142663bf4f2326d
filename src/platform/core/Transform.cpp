/*
 * Turns local poses into world poses and back. Each setter stores a local value and calls
 * MarkChanged, which gives the object and its descendants new version numbers. World() compares
 * versions and calls RefreshWorld only when the cached pose is out of date, so a run of changes
 * costs one derivation at the next read.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/MovedObjects.h"
#include "platform/core/Object.h"

namespace {
// Shared by all transforms. A transform starts at pose version 1 with world version 0, so its
// first read derives the pose.
unsigned nextPoseVersion = 1;

Vec3 Rotate(Vec3 v, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::MarkChanged() {
  poseVersion_ = ++nextPoseVersion;
  if (owner_.watchers_) MovedObjects::Note(owner_);
  // Descendants need new versions too, or they would go on returning world poses derived from the
  // old parent pose.
  for (Object* child : owner_.Children()) child->transform.MarkChanged();
}

void Transform::RefreshWorld() const {
  Object* parent = owner_.Parent();
  if (!parent) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    const WorldPose& up = parent->transform.World();
    // Scale, then rotate, then move. With a parent at (10, 0), scale 2 and rotation 90, local (1,
    // 0) becomes (2, 0), then (0, 2), then world (10, 2).
    world_.position = up.position + Rotate(Vec3::Scale(localPosition_, up.scale), up.rotation);
    world_.rotation = up.rotation + localRotation_;
    world_.scale = Vec3::Scale(up.scale, localScale_);
  }
  worldVersion_ = poseVersion_;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkChanged();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled = Vec3::Scale(local, GetLossyScale());
  return GetPosition() + Rotate(scaled, GetRotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 s = GetLossyScale();
  // Undoes TransformPoint in reverse order: move, rotate back, then divide by scale.
  Vec3 d = Rotate(world - GetPosition(), -GetRotation());
  // An axis with scale 0 has no inverse, so it yields 0 instead of a division by zero.
  return {s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f, s.z != 0 ? d.z / s.z : 0.0f};
}

void Transform::SetPosition(Vec3 world) {
  Object* parent = owner_.Parent();
  SetLocalPosition(parent ? parent->transform.InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
  Object* parent = owner_.Parent();
  SetLocalRotation(parent ? worldDegrees - parent->transform.GetRotation() : worldDegrees);
}

void Transform::RotateAround(Vec3 point, float degrees) {
  Vec3 p = GetPosition();
  Vec3 offset = Rotate(p - point, degrees);
  // Moving leaves the rotation alone, so the next line still adds to the old angle.
  SetPosition(point + offset);
  SetRotation(GetRotation() + degrees);
}

Vec3 Transform::Up() const { return Rotate({0, 1, 0}, GetRotation()); }
Vec3 Transform::Right() const { return Rotate({1, 0, 0}, GetRotation()); }
