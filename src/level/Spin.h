#pragma once

#include <array>
#include <string_view>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class ShadowObject;
class SpriteRenderer;

// A spinning top, tagged "Spintop": turns on the spot and may shuttle along a
// track or orbit `pos`. The character clings to it, reads its position,
// rotation and spinSpeed, switches its circle shape to a trigger and back,
// and negates spinSpeed on letting go when changeDirection is set.
class Spin : public Component {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1, Rotation = 2 };
  enum class SpinType : int { Clockwise = 0, Anticlockwise = 1 };

  static constexpr float kMediumSpeed = 140.0f;  // degrees per second: from here the medium colour
  static constexpr float kFastSpeed = 240.0f;    // degrees per second: from here the fast colour
  static constexpr float kShadowDis = 0.025f;    // world units down and left

  TemplateName shadow;
  Direction direction = Direction::Horizontal;
  SpinType spinDirection = SpinType::Clockwise;  // Anticlockwise negates spinSpeed at set-up
  Color fastColor;
  Color medifastColor;
  float spinSpeed = 5.0f;  // degrees per second; after set-up its sign is the sense (positive: angle grows)
  float moveSpeed = 0.0f;  // units per second on a track, degrees per second of orbit
  float pos1 = 0.0f;       // units from start to the upper end (right or up), >= 0
  float pos2 = 0.0f;       // units from start to the lower end (left or down), >= 0
  bool right = true;       // true: first travels towards the upper end
  ObjectRef pos;           // centre of the orbit
  TemplateName moveIndicator;
  TemplateName lineIndicator;
  Vec3 start;  // world position at set-up
  SpriteName changeSprite;
  bool changeDirection = false;  // the spin reverses each time the character lets go
  bool move1 = true;             // current sense of travel: true towards the upper end

  static void Fields(FieldSet<Spin>& f);

  void Start() override;
  void Update() override;

  ShadowObject* Shadow() const { return shadow_.get(); }

 private:
  SpriteRenderer* OwnRenderer() const;
  void SetUpLook();
  void SetUpTrackMarkers();
  void Travel(float d);
  bool OnTrack() const { return direction != Direction::Rotation; }
  ComponentRef<ShadowObject> shadow_;
};

template <>
struct EnumNames<Spin::Direction> {
  static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Rotation"};
};
template <>
struct EnumNames<Spin::SpinType> {
  static constexpr std::array<std::string_view, 2> names{"Clockwise", "Anticlockwise"};
};
