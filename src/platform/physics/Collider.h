#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;
class Rigidbody;

// A physics shape on an object. Trigger shapes report enter and exit, solid
// ones report a contact with its points; nothing is ever pushed apart. Changes
// to `enabled`, `isTrigger`, the size or the pose take effect on the next
// contact pass. Shapes scale with the object's world scale.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};  // world units in the object's frame, before scaling

  void Awake() override;
  void OnDestroy() override;

  // The point of the shape closest to a world point; the point itself when inside.
  Vec2 ClosestPoint(Vec2 point) const;
  // The shape in the object's body frame at the given world scale.
  virtual void BuildShape(Vec3 lossyScale, ColliderShape& out) const = 0;
  // Whether the line cast and contacts should see this collider right now.
  bool IsLive() const;
  // The Box2D body, once the first pass has made it (debug drawing and tests).
  const b2Body* Body() const { return body_; }

 protected:
  // The size fields of the subclass, compared every pass to spot edits.
  virtual std::array<float, 2> Dimensions() const = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactRecorder;
  friend class Rigidbody;

  b2Body* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;  // on the same object: makes the body dynamic
  unsigned pushedPose_ = 0;         // the transform's pose version last given to Box2D
  std::array<float, 2> builtDimensions_{};
  Vec2 builtOffset_{};
  Vec3 builtScale_{1.0f, 1.0f, 1.0f};
  bool builtTrigger_ = false;
  bool silent_ = false;  // set while the body leaves unseen (deactivated or destroyed)
  int registryIndex_ = -1;
};
