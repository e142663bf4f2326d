#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "level/SignRider.h"
#include "platform/content/FieldSet.h"
#include "platform/content/ObjectLink.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class AudioSource;
class Collider;
class DirectionField;
class GrappleHookTarget;
class LineMovement;
class Spin;
class Text;

// The character. It travels on its own along its heading; taps, swipes and the
// level's elements change that heading. The class is split over files by
// concern: set-up and frame (Player.cpp), motion (PlayerMovement.cpp), the
// start drag and taps (PlayerInput.cpp), signs (PlayerSigns.cpp), swipes
// (PlayerSwipe.cpp), contacts (PlayerContacts.cpp), tops (PlayerSpinning.cpp),
// the grappling hook (PlayerGrappling.cpp) and the outcome (PlayerOutcome.cpp).
class Player : public SignRider {
 public:
  enum class Direction : int { Right = 0, Left = 1, Up = 2, Down = 3, Free = 4, FreeSticky = 5 };

  // The fifteen sounds, in the order of their clips and sources.
  enum Sound : int {
    Swish,
    Plop,
    Splat,
    Destroying,
    Coin,
    Warp,
    Yahoo,
    Ouch,
    SwipeSound,
    Increase,
    Splash,
    Splash2,
    Bubble,
    Hook,
    HookItem,
    SoundCount
  };

  Direction direction = Direction::Up;  // current heading; the content value is the first launch's
  int player = 1;                       // role: 1 starts at the bottom, 2 at the top (co-op)
  ObjectRef playerLook;                 // child whose sprite shows the look
  TemplateName playerShadow;
  ObjectRef playerArrow;  // shown while sticking to a spinning sticky sign
  TemplateName ropeObject;
  TemplateName lineMovementObject;
  TemplateName grappleHookTargetObject;
  TemplateName hookPSObject;
  bool notFound = false;
  bool finishPlayer = false;
  bool mouse = false;
  float speed = 0.0f;          // units per second; the content value is the normal speed
  float moveSpeed = 0.1f;      // share of the distance to the finger per examined touch, used within 0..1
  float rotationSpeed = 0.0f;  // slerp factor per scaled second
  float scaleSpeed = 0.0f;     // scale units per second while dying
  bool reachedTarget = false;
  bool followTarget = false;
  bool swipeSpinning = false;
  SoundName sfxSwish;
  SoundName sfxPlop;
  SoundName sfxSplat;
  SoundName sfxDestroying;
  SoundName sfxCoin;
  SoundName sfxWarp;
  SoundName sfxYahoo;
  SoundName sfxOuch;
  SoundName sfxSwipe;
  SoundName sfxIncrease;
  SoundName sfxSplash;
  SoundName sfxSplash2;
  SoundName sfxBubble;
  SoundName sfxHook;
  SoundName sfxHookItem;
  ObjectRef shield;
  ObjectLink closestObject;
  bool isMoving = false;
  bool isFollowing = false;
  bool reachedSide = false;
  bool bottomSide = false;
  bool rotate180 = false;
  bool upward = false;
  bool isSpinning = false;
  bool touchField = false;
  bool canTouch = false;
  bool isSticking = false;
  bool isLosing = false;
  bool isFinished = false;
  bool isDead = false;
  bool rotateClockwise = false;
  bool started = false;
  bool isIncreasing = false;
  bool reachedMaximum = false;
  bool isFreeMovement = false;
  bool playedBubbleSound = false;
  bool grapplingHook = false;
  bool isGrapplingMovement = false;
  bool shotGrapplingHook = false;
  float normalSpeed = 0.0f;  // units per second
  float speedBoost = 1.0f;   // factor taken over from fast signs, water and jellies
  float range = 100.0f;      // reference pixels (1920 high): half height of the co-op neutral band
  float curAngle = 0.0f;     // degrees
  int waterCount = 0;
  int earliestTouch1 = 0;
  int earliestTouch2 = 0;
  ObjectLink spinningObject;
  ObjectLink finishObject;
  ObjectLink startObject;
  ObjectLink fieldObject;  // the sign or teleporter last entered
  ObjectLink rope;
  ObjectLink lineMovement;
  ObjectLink hookPS;
  TemplateName waterSplash;
  TemplateName bubbleObject;
  ObjectLink grappleHookTarget;
  GrappleHookTarget* hookTargetScript = nullptr;  // the marker's component, made with it
  Vec3 mousePosition;                             // world position of the followed finger
  Vec3 directionFree;                          // heading for Free: the character travels along -directionFree
  Vec3 relativeDistance;                       // world offset from the top the character clings to
  LineMovement* lineMovementScript = nullptr;  // the hook head's component, made with it
  ObjectLink bubblePS;
  AudioSource* sourceSwish = nullptr;
  AudioSource* sourcePlop = nullptr;
  AudioSource* sourceSplat = nullptr;
  AudioSource* sourceDestroying = nullptr;
  AudioSource* sourceCoin = nullptr;
  AudioSource* sourceWarp = nullptr;
  AudioSource* sourceYahoo = nullptr;
  AudioSource* sourceOuch = nullptr;
  AudioSource* sourceSwipe = nullptr;
  AudioSource* sourceIncrease = nullptr;
  AudioSource* sourceSplash = nullptr;
  AudioSource* sourceSplash2 = nullptr;
  AudioSource* sourceBubble = nullptr;
  AudioSource* sourceHook = nullptr;
  AudioSource* sourceHookItem = nullptr;
  float MinDist = 0.0f;
  float CurrentDist = 0.0f;
  float MaxDist = 0.0f;
  float TranslateSpeed = 0.0f;
  float AngleH = 0.0f;
  float AngleV = 0.0f;
  ObjectRef Target;
  float posY = 1.0f;             // world units from a side within which free travel turns along y
  float maxY = 0.0f;             // world units of extra margin before the finish side
  int objectDetection = -1;      // layer mask of the hook's line of sight
  Vec2 fingerDown;               // pixels: where the finger is now
  Vec2 fingerUp;                 // pixels: where the current gesture started
  float swipeThreshold = 20.0f;  // pixels of travel that make a swipe
  bool checkTouch = true;
  bool checkTouchSwimming = true;
  bool detectSwipeOnlyAfterRelease = true;
  bool followUntilNext = false;
  ObjectLink prevFollowedSign;  // the sign whose playerFollowSign this character set
  bool canCheckSwipe = false;
  bool canCheckAutomatic = false;
  float deathPosX = 0.0f;  // world units the lateral limits narrow by (0.2 while enlarged)
  bool checkForOutside = false;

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
  float VerticalMove() const;
  float HorizontalValMove() const;

  // Input.
  void PlayerControl();
  void TouchField();
  void SetDirection();
  void Swipe();
  void CheckSwipe();
  void OnSwipeUp();
  void OnSwipeDown();
  void OnSwipeRight();
  void OnSwipeLeft();
  void AutomaticField();

  // Outcome.
  void Lose();
  void RestartLevel();
  void MultiplayerFinish();
  void NextLevel();

  // Spinning tops and the grappling hook.
  void Spinning();
  void GrapplingHook();
  // The nearest visible sign, top or teleporter from min to max units away; the character itself if none.
  Object* FindClosestEnemy(float min, float max);
  void ShootGrappleHook();
  void MoveTowardsGrapplingTarget();
  void ResetGrapplingHook();
  void StartBubble();

  // Rotation of the character in 0..360 degrees, as the turning rules read it.
  float CurrentRotation() const;
  void SetRotation(float degrees);
  // Plays one of the character's sounds at sfxValue × k / 100 (silent with sfx off).
  void PlaySound(Sound sound, float k);
  AudioSource* Source(Sound sound) const;
  // The clip and source members of each sound, in clip order.
  static const std::array<SoundName Player::*, SoundCount> kClips;
  static const std::array<AudioSource * Player::*, SoundCount> kSources;

 private:
  // Set-up steps.
  void AddSources();
  void SetUpTexts();
  void SetUpSides();
  void SetUpLook();
  void SetUpShadow();
  void SetUpScreen();
  void SetUpAutomatic();

  // Frame parts.
  void Dying();
  void FrameSteps();
  void LateralCheck();
  void Travel();
  void Growth();
  void BubbleLoop();
  bool Frozen() const;
  bool Paused() const;

  // Input helpers.
  bool InTouchArea(int touchNr) const;
  bool InDragArea(Vec2 position) const;
  bool InEarliestZone(Vec2 position) const;
  int& EarliestTouch();
  void FollowTouch(int index);
  void Launch();

  // Sign helpers.
  DirectionField* FieldSign() const;
  void TapHeading(const DirectionField& f);
  void RotatingHeading(const DirectionField& f);
  void Sticking(DirectionField& f);
  void StickyLeaves();
  void StickyStays();
  void MoveRides(DirectionField& f);
  void MoveLeaves(DirectionField& f);
  void UseUp(DirectionField& f, bool leaveField);
  void DropFollowedSign();
  void FollowSign(DirectionField& f);
  void OnSwipe(Direction d, bool vertical, bool up);
  void SwipeMoving(DirectionField& f, bool vertical, bool up);

  // Contact helpers.
  void ReachTop();
  void ReachBottom();
  void RestAtStart(Direction heading, float rotation);
  void EnterField(Object& other);
  void TouchJelly(Object& jelly, const Collision& collision);
  void EnterBarrier(Object& barrier);
  void EnterEnemy(Object& enemy);
  void EnterKey(Object& key);
  void EnterOwnedKey(Object& key);
  void EnterIncrease();
  void EnterWater(Collider& area);
  void ExitBarrier(Object& barrier);
  void ExitKey(Object& key);
  void ExitWater();
  bool Concerns(const Object& barrier) const;

  // Tops and the hook.
  void AttachToTop(Object& top, bool resetHook);
  void LetGo(Spin& top, Vec3 d, float a);
  void TakeHookItem();
  void AimHook();
  void ShootOnTap();
  bool HookWorks() const;
  bool InSight(const Object& candidate) const;
  void SetUpBubbles();
  void SetUpHook();
  LineMovement* Head() const;
  GrappleHookTarget* Marker() const;
  std::optional<Vec3> TeleportTarget(Object& teleporter) const;
};

template <>
struct EnumNames<Player::Direction> {
  static constexpr std::array<std::string_view, 6> names{"Right", "Left", "Up", "Down", "Free", "FreeSticky"};
};
