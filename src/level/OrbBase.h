#pragma once

#include <array>
#include <string_view>

#include "level/MotionFields.h"
#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class SpriteRenderer;

// What an orb and a light orb share: the pulse, the motion, the fade after
// being collected, and the faint look of an orb that is not active yet. The
// two concrete classes list the fields in their own order, so the character
// finds only real key orbs with GetComponent<Orb>.
class OrbBase : public Component {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1, Rotation = 2, Follow = 3 };

  Direction direction = Direction::Horizontal;  // kind of motion
  ObjectRef pos;                                // orbit centre (Rotation) or followed object (Follow)
  ObjectRef look;                               // kept for content
  float maxSize = 0.0f;                         // world scale x at which the pulse turns to shrinking
  float minSize = 0.0f;                         // world scale x at which the pulse turns to growing
  float increaseSpeed = 0.0f;                   // pulse: scale units per second
  MotionFields motion;                          // moveSpeed, pos1, pos2, move1, start
  bool right = true;       // true: first travels towards the upper end
  bool isActive = true;    // false: shown faint, the shared key cannot be collected yet

  // Run-time state, reported.
  float alpha = 0.0f;  // own alpha at set-up, 0..1; runs down while fading
  bool increaseSize = false;
  bool destroying = false;
  Color color;             // own colour at set-up
  float relativeX = 0.0f;  // world units from `pos` while following
  float relativeY = 0.0f;

  void Start() override;
  void Update() override;

  // Collected: no search finds it any more, and it fades out growing.
  virtual void Destroy();
  // The character has passed through it once: it shows its colour and can be collected.
  void IsActive();
  // Alpha of the own picture; the wrong co-op character dims the orb with it
  // and gives `alpha` back when it leaves.
  void ShowAlpha(float a);

 protected:
  template <class T>
  static void SharedFields(FieldSet<T>& f);
  template <class T>
  static void SharedOperations(OperationSet<T>& o);

  // Runs first in every frame (the light orb's colour swing).
  virtual void BeforeMotion() {}
  SpriteRenderer* OwnRenderer() const;

 private:
  static constexpr float kInactiveAlpha = 0.2f;
  static constexpr float kFadeSpeed = 10.0f;  // alpha per second of scaled time
  static constexpr float kFadeGrowth = 0.4f;  // scale units per second of scaled time

  void Pulse(float sdt);
  void Move(float sdt);
  void Fade(float sdt);
};

template <>
struct EnumNames<OrbBase::Direction> {
  static constexpr std::array<std::string_view, 4> names{"Horizontal", "Vertical", "Rotation", "Follow"};
};

template <class T>
void OrbBase::SharedFields(FieldSet<T>& f) {
  using B = OrbBase;
  f.Add("direction", &B::direction).Add("pos", &B::pos).Add("look", &B::look);
  f.Add("maxSize", &B::maxSize).Add("minSize", &B::minSize).Add("increaseSpeed", &B::increaseSpeed);
  using M = MotionFields;
  f.Add("moveSpeed", M::Of<T>(&M::moveSpeed)).Add("pos1", M::Of<T>(&M::pos1)).Add("pos2", M::Of<T>(&M::pos2));
  f.Runtime("alpha", &B::alpha)
      .Runtime("increaseSize", &B::increaseSize)
      .Runtime("destroying", &B::destroying);
  f.Runtime("start", M::Of<T>(&M::start)).Runtime("move1", M::Of<T>(&M::move1)).Add("right", &B::right);
  f.Runtime("color", &B::color).Runtime("relativeX", &B::relativeX).Runtime("relativeY", &B::relativeY);
}

template <class T>
void OrbBase::SharedOperations(OperationSet<T>& o) {
  o.Add("Destroy", &T::Destroy).Add("IsActive", &T::IsActive);
}
