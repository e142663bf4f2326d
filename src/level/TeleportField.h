#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class ShadowObject;
class SpriteRenderer;

// A teleporter plate, tagged "Teleporter". The character uses it like a sign:
// a tap while touching it puts the character on `targetPosition` (keeping its
// own z). The plate may shuttle along a track and cycle through targets,
// taking the colour that belongs to each.
class TeleportField : public Component {
 public:
  enum class MoveDirection : int { Horizontal = 0, Vertical = 1 };

  static constexpr float kShadowDis = 0.02f;    // world units down and left
  static constexpr float kMarkerDepth = 1.01f;  // markers sit this far behind the plate, as a sign's do

  MoveDirection moveDirection = MoveDirection::Horizontal;
  TemplateName shadow;
  ObjectRef targetPosition;  // the current target: where a tap sends the character
  ObjectRef baseField;       // base plate under the teleporter
  Color baseColor;           // given to the base plate at set-up
  Vec3 start;                // world position at set-up
  float moveSpeed = 0.0f;    // units per second; > 0 adds track markers
  float pos1 = 0.0f;         // units from start to the upper end (right or up), >= 0
  float pos2 = 0.0f;         // units from start to the lower end (left or down), >= 0
  bool right = true;         // as on a sign: true first travels towards the lower end
  TemplateName moveIndicator;
  TemplateName lineIndicator;
  bool move1 = false;                      // current sense of travel: true towards the upper end
  std::vector<ObjectRef> targetPositions;  // targets to cycle through; empty: one target forever
  std::vector<Color> colors;               // plate colour per target index
  float timer = 3.0f;                      // seconds each target stays; after set-up the running countdown
  int counter = 0;                         // index of the current target in targetPositions
  float origTimer = 0.0f;                  // seconds: the cycle period, copied at set-up

  static void Fields(FieldSet<TeleportField>& f);

  void Start() override;
  void Update() override;

  // Where a tap puts the character now; null when the target is missing.
  Object* CurrentTarget() const { return targetPosition.get(); }
  ShadowObject* Shadow() const { return shadow_.get(); }

 private:
  bool Vertical() const { return moveDirection == MoveDirection::Vertical; }
  SpriteRenderer* OwnRenderer() const;
  void SetUpTrackMarkers();
  void Travel(float d);
  void CycleTarget(float dt);
  ComponentRef<ShadowObject> shadow_;
};

template <>
struct EnumNames<TeleportField::MoveDirection> {
  static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
