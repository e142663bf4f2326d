#pragma once

#include "platform/core/Vec.h"

class Object;

// Position, rotation and scale of an object relative to its parent. World
// values are derived through the parents when first asked for after a change
// and kept until the next one; the physics layer reads `poseVersion` to push
// only bodies whose pose changed.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 GetLocalPosition() const { return localPosition_; }
  float GetLocalRotation() const { return localRotation_; }  // degrees, anticlockwise
  Vec3 GetLocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  Vec3 GetPosition() const { return World().position; }
  float GetRotation() const { return World().rotation; }  // world, degrees
  Vec3 GetLossyScale() const { return World().scale; }    // product of the parents' scales
  void SetPosition(Vec3 world);
  void SetRotation(float worldDegrees);
  void Translate(Vec3 worldDelta) { SetPosition(GetPosition() + worldDelta); }
  // Turns the object about a world point by `degrees`, as the game's orbits need.
  void RotateAround(Vec3 point, float degrees);

  Vec3 TransformPoint(Vec3 local) const;         // local point → world
  Vec3 InverseTransformPoint(Vec3 world) const;  // world point → local
  Vec3 Up() const;                               // world direction of local +y
  Vec3 Right() const;                            // world direction of local +x

  Object& GetObject() const { return owner_; }
  // Increases on every change of this object's or any parent's pose.
  unsigned PoseVersion() const { return poseVersion_; }

 private:
  friend class Object;
  struct WorldPose {
    Vec3 position{};
    float rotation = 0.0f;  // degrees
    Vec3 scale{1.0f, 1.0f, 1.0f};
  };
  const WorldPose& World() const {
    if (worldVersion_ != poseVersion_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkChanged();

  Object& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  unsigned poseVersion_ = 1;
  mutable WorldPose world_;
  mutable unsigned worldVersion_ = 0;  // the pose version `world_` was derived at
};
