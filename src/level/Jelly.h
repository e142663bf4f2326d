#pragma once

#include <array>
#include <string_view>

#include "level/MotionFields.h"
#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class AudioSource;
class SpriteRenderer;

// A soft block, tagged "Jelly". The character bounces off its solid shape
// (reading isFast, setting isWobbling, calling PlaySound); enemies that enter
// its trigger zone turn back. A hit squashes its picture a few times.
class Jelly : public Component {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1, Rotation = 2, Follow = 3 };

  Direction direction = Direction::Horizontal;  // kind of motion
  ObjectRef pos;                                // orbit centre (Rotation) or followed object (Follow)
  MotionFields motion;                          // moveSpeed, pos1, pos2, move1, start
  bool right = true;       // true: first travels towards the upper end
  bool isFast = false;     // shows jellyFast; what bounces off leaves at 1.5 times its normal speed
  ComponentRef<SpriteRenderer> spriteRenderer;  // the jelly's picture
  SpriteName jellyFast;                         // picture of a fast jelly
  ObjectRef spriteObject;                       // the child squashed while wobbling
  bool isWobbling = false;
  float minSize = 0.5f;      // lowest height of the current squash, in local scale units
  float wobbleSpeed = 5.0f;  // squash speed: local scale units per second
  int wobbleAmount = 10;     // squashes still to come in this wobble
  bool isDownscale = true;   // the current squash is going down
  SoundName sfxJelly;
  float relativeX = 0.0f;  // world units from `pos` while following; the editor's value
  float relativeY = 0.0f;

  // Run-time state, reported.
  AudioSource* sourceJelly = nullptr;

  static constexpr float kFastFactor = 1.5f;  // speed factor of a fast jelly

  static void Fields(FieldSet<Jelly>& f);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Plays the jelly sound at `volume` (0..1 of the sound setting), only while the jelly is on screen.
  void PlaySound(float volume);

 private:
  static constexpr float kRestMinSize = 0.5f;  // every wobble starts from these
  static constexpr int kRestAmount = 5;
  static constexpr float kMinSizeStep = 0.1f;  // each squash is shallower by this

  void Wobble(float sdt);
  void Squash(Transform& t, float h, float sdt);
  void Stretch(Transform& t, float h, float sdt);
  void Move(float sdt);
  void TurnEnemy(Object& enemy);
};

template <>
struct EnumNames<Jelly::Direction> {
  static constexpr std::array<std::string_view, 4> names{"Horizontal", "Vertical", "Rotation", "Follow"};
};
