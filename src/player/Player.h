#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "level/SignRider.h"
#include "platform/content/FieldSet.h"
#include "platform/content/ObjectLink.h"
#include "platform/content/References.h"
#include "platform/core/Vec.h"
#include "player/GrapplingHook.h"
#include "player/SoundBank.h"
#include "player/TouchControl.h"

class Collider;
class DirectionField;
class Spin;

// The character. It travels on its own along its heading; taps, swipes and the
// level's elements change that heading. Its parts own their state: the sounds,
// the grappling hook and the fingers. Files by concern: set-up and frame, motion,
// taps, signs, swipes, contacts, tops, and what it tells the level's outcome.
class Player : public SignRider {
 public:
  enum class Direction : int { Right = 0, Left = 1, Up = 2, Down = 3, Free = 4, FreeSticky = 5 };

  // Content.
  Direction direction = Direction::Up;  // current heading; the content value is the first launch's
  int player = 1;                       // role: 1 starts at the bottom, 2 at the top (co-op)
  ObjectRef playerLook;                 // child whose sprite shows the look
  TemplateName playerShadow;
  ObjectRef playerArrow;       // shown while sticking to a spinning sticky sign
  float speed = 0.0f;          // units per second; the content value is the normal speed
  float rotationSpeed = 0.0f;  // slerp factor per scaled second
  float scaleSpeed = 0.0f;     // scale units per second while dying
  ObjectRef shield;
  float range = 100.0f;  // reference pixels (1920 high): half height of the co-op neutral band
  TemplateName waterSplash, bubbleObject;
  float posY = 1.0f;  // world units from a side within which free travel turns along y
  float maxY = 0.0f;  // world units of extra margin before the finish side

  // Where it is on its way.
  bool started = false, isMoving = false, isFollowing = false, reachedSide = false;
  bool finishPlayer = false, isFinished = false, isLosing = false, isDead = false;
  bool rotate180 = false, upward = false, rotateClockwise = false, checkForOutside = false;
  float normalSpeed = 0.0f;              // units per second
  float speedBoost = 1.0f;               // factor taken over from fast signs, water and jellies
  float curAngle = 0.0f;                 // degrees
  float deathPosX = 0.0f;                // world units the lateral limits narrow by (0.2 while enlarged)
  Vec3 directionFree;                    // heading for Free: the character travels along -directionFree
  ObjectLink finishObject, startObject;  // the sides it heads for and starts from
  // Signs, tops, water and growth.
  bool touchField = false, canTouch = false, isSticking = false, followTarget = false;
  bool swipeSpinning = false, isSpinning = false, isFreeMovement = false, playedBubbleSound = false;
  bool isIncreasing = false, reachedMaximum = false, followUntilNext = false;
  bool canCheckSwipe = false, canCheckAutomatic = false;
  int waterCount = 0;
  ObjectLink fieldObject;       // the sign or teleporter last entered
  ObjectLink prevFollowedSign;  // the sign whose playerFollowSign this character set
  ObjectLink spinningObject;
  Vec3 relativeDistance;  // world offset from the top the character clings to
  ObjectLink bubblePS;

  SoundBank sounds;
  GrapplingHook hook{*this};
  TouchControl touch{*this};

  static void Fields(FieldSet<Player>& f);
  static void Operations(OperationSet<Player>& o);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Motion.
  void Rotation();
  bool RotateClockwise(float currentAngle, float targetAngle);
  void ChangeDirection(Direction swipeDir);
  void Speed() override;
  void CanTouch();
  void PlayDestructionSound() override;
  // Target rotation of a fixed heading (Right, Left, Up, Down); 0 for the others.
  static float HeadingAngle(Direction d);
  // Rotation of the character in 0..360 degrees, as the turning rules read it.
  float CurrentRotation() const;
  void SetRotation(float degrees);

  // Taps, swipes and signs.
  void TouchField();
  void SetDirection();
  void Launch();  // the start drag let go: the character sets off
  void OnSwipeUp();
  void OnSwipeDown();
  void OnSwipeRight();
  void OnSwipeLeft();
  void AutomaticField();
  void Spinning();
  void StartBubble();
  void DropFollowedSign();

  // What the level's outcome hears: the character lost, or arrived (co-op: both).
  void Lose();
  void RestartLevel();
  void MultiplayerFinish();
  void NextLevel();

 private:
  void SetUpTexts();
  void SetUpSides();
  void SetUpLook();
  void SetUpShadow();
  void SetUpScreen();
  void SetUpAutomatic();
  void SetUpBubbles();

  void Dying();
  void FrameSteps();
  void LateralCheck();
  void Travel();
  void Growth();
  void BubbleLoop();
  bool Frozen() const;
  bool Paused() const;

  DirectionField* FieldSign() const;
  void TapHeading(const DirectionField& f);
  void RotatingHeading(const DirectionField& f);
  void Sticking(DirectionField& f);
  void StickyLeaves();
  void StickyStays();
  void MoveRides(DirectionField& f);
  void MoveLeaves(DirectionField& f);
  void UseUp(DirectionField& f, bool leaveField);
  void FollowSign(DirectionField& f);
  void OnSwipe(Direction d, bool vertical, bool up);
  void SwipeMoving(DirectionField& f, bool vertical, bool up);
  void AttachToTop(Object& top, bool resetHook);
  void LetGo(Spin& top, Vec3 d, float a);
  std::optional<Vec3> TeleportTarget(Object& teleporter) const;
};

template <>
struct EnumNames<Player::Direction> {
  static constexpr std::array<std::string_view, 6> names{"Right", "Left", "Up", "Down", "Free", "FreeSticky"};
};
