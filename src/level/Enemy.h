#pragma once

#include <array>
#include <string_view>

#include "level/MotionFields.h"
#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"

class AudioSource;

// A hostile element, tagged "Enemy", patrolling a track or circling a point.
// The shielded or enlarged character knocks it away with SetDespawn; jellies
// turn it back through move1, moveSpeed and normalSpeed; the spawner fades it
// out through despawn.
class Enemy : public Component {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1, Rotation = 2 };

  TemplateName shadow;                          // drop shadow copied at set-up while shadows are on
  Direction direction = Direction::Horizontal;  // kind of motion
  MotionFields motion{.moveSpeed = 5.0f};  // moveSpeed is the current speed; move1 false: lower end first
  bool despawn = false;                    // fading out
  ObjectRef targetPosition;  // centre of the circle for Rotation
  ObjectRef controller;      // kept for content
  float speed = 2.0f;        // kept for content
  float nextWaypointDistance = 3.0f;  // kept for content
  int currentWaypoint = 0;            // kept for content
  bool reachedEndOfPath = false;      // kept for content
  bool hit = false;                   // knocked away: flies off and goes
  SoundName sfxHit;

  // Run-time state, reported.
  float normalSpeed = 0.0f;   // the editor's moveSpeed; jellies reset moveSpeed from it
  Object* _shadow = nullptr;  // the shadow made at set-up
  Vec3 dir;                   // unit direction of the knock-away flight
  AudioSource* sourceHit = nullptr;

  static constexpr float kFlightSpeed = 60.0f;  // units per second of scaled time
  static constexpr float kTrackDepth = -2.0f;   // z of an enemy on a track

  static void Fields(FieldSet<Enemy>& f);
  static void Operations(OperationSet<Enemy>& o);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Knocked away from the first character: plays the hit sound, flies off and touches nothing more.
  void SetDespawn();
  // One step of the fade-out; removed once transparent.
  void Despawn();

 private:
  static constexpr float kShadowDis = 0.02f;  // world units down and left
  static constexpr float kFadeSpeed = 5.0f;   // alpha per second, not slowed by slow motion

  void Fly(float sdt);
  void Move(float sdt);
  void Remove();
  void RemoveShadow();
  ObjectHandle shadowLook_;  // _shadow, held weakly
};

template <>
struct EnumNames<Enemy::Direction> {
  static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Rotation"};
};
