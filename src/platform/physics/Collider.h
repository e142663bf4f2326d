#pragma once

#include <array>

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectWatcher.h"
#include "platform/core/Vec.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;
class Rigidbody;

// A physics shape on an object. Trigger shapes report enter and exit, solid
// ones report a contact with its points; nothing is ever pushed apart. Changes
// to the enabled flag, the trigger flag, the size or the pose take effect on
// the next contact pass. Shapes scale with the object's world scale. Every
// change goes through a setter or the transform, so the physics world only
// looks at shapes that changed.
class Collider : public Component, private ObjectWatcher {
 public:
  void Awake() override;
  void OnDestroy() override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }  // world units in the object's frame, before scaling
  void SetOffset(Vec2 offset);

  // The point of the shape closest to a world point; the point itself when inside.
  Vec2 ClosestPoint(Vec2 point) const;
  // The shape in the object's body frame at the given world scale.
  virtual void BuildShape(Vec3 lossyScale, ColliderShape& out) const = 0;
  // Whether the line cast and contacts should see this collider right now.
  bool IsLive() const;
  // The Box2D body, once the first pass has made it, with every pose given (tests).
  const b2Body* Body();

 protected:
  // Written only through SetEnabled, which tells the physics world.
  using Component::enabled;

  // The size fields of the subclass, compared on a pass to spot edits.
  virtual std::array<float, 2> Dimensions() const = 0;
  // Puts the collider on the physics world's list for the next pass; a
  // subclass's size setter calls it after the change.
  void MarkChanged();
  // The fields every shape shares, in the order content lists them after the size.
  template <class T>
  static void SharedFields(FieldSet<T>& f) {
    f.Add("offset", [](T& c) -> Vec2& { return c.offset_; })
        .Add("isTrigger", [](T& c) -> bool& { return c.isTrigger_; })
        .Add("enabled", [](T& c) -> bool& { return c.enabled; });
  }

 private:
  friend class PhysicsWorld;
  friend class ContactRecorder;
  friend class Rigidbody;
  friend class HeldPoses;

  void PoseChanged() override { MarkChanged(); }
  void ActivityChanged() override { MarkChanged(); }

  int registryIndex_ = -1;  // first, beside the watcher's link: a move reads both
  bool isTrigger_ = false;
  Vec2 offset_{};
  b2Body* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;  // on the same object: makes the body dynamic
  unsigned pushedPose_ = 0;         // the transform's pose version last given to Box2D
  std::array<float, 2> builtDimensions_{};
  Vec2 builtOffset_{};
  Vec3 builtScale_{1.0f, 1.0f, 1.0f};
  bool builtTrigger_ = false;
  ColliderShape::Bounds builtBounds_;
  int proxyId_ = -1;    // the fixture's broad-phase proxy while the body is enabled
  int heldIndex_ = -1;  // place among the held poses while Box2D lags behind this body (HeldPoses)
  Vec2 heldPosition_{};
  float heldAngle_ = 0.0f;  // radians
  bool silent_ = false;     // set while the body leaves unseen (deactivated or destroyed)
};
