#pragma once

#include <array>
#include <string_view>

#include "level/TrackMotion.h"
#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Object;
class SignRider;
class SpriteRenderer;
class DirectionField;

// What a direction sign and its placeholder share: the editor fields, the
// set-up of the look and the per-frame rotation, spin, travel and fade. The
// two concrete classes add their first field and decide what the shadow step
// does, so the character finds only real signs with GetComponent<DirectionField>.
class DirectionFieldBase : public Component {
 public:
  enum class Direction : int { Right = 0, Left = 1, Up = 2, Down = 3 };
  enum class MoveDirection : int { Horizontal = 0, Vertical = 1 };

  MoveDirection moveDirection = MoveDirection::Horizontal;  // axis of the track
  Direction direction = Direction::Right;                   // where the arrow points
  float speedBoost = 1.0f;  // factor the character takes over; not 1 marks a fast sign (2 becomes 1.5)
  bool sticky = false;
  bool sticky_spin = false;
  bool sticky_move = false;
  bool destructable = false;
  bool rotation = false;
  bool automatic = false;
  Color cFast;
  Color cSticky;
  Color cDestructable;
  Color cStickSpin;
  Color cStickMove;
  Color cStickMove2;
  Color cSwipe;
  Color cAutomatic;
  SpriteName sDestructable;
  SpriteName sCircle;
  SpriteName baseDestructable;
  SpriteName baseSticky;
  SpriteName baseSticky2;
  SpriteName baseCircle;
  SpriteName arrowDestructable;
  SpriteName arrowSticky;
  SpriteName arrowSticky2;
  float moveSpeed = 0.0f;  // units per second along the track; > 0 makes a plain sign shuttle
  float spinSpeed = 0.0f;  // degrees per second, rotating and spinning sticky signs
  float timer = 1.0f;      // seconds of pause between steps; after set-up the running pause
  float pos1 = 0.0f;       // units from start to the upper end (right or up), >= 0
  float pos2 = 0.0f;       // units from start to the lower end (left or down), >= 0
  bool right = true;       // true: first travels towards the lower end
  bool destroying = false;
  bool moveInSteps = true;
  bool isClockwise = false;
  bool startWithMovement = false;
  int angle = 45;           // degrees per spin step, and the snapping grid after it
  float movingStep = 1.0f;  // units per step of a stepping or swipe-moving sign
  TemplateName moveIndicator;
  TemplateName lineIndicator;
  ObjectRef arrowObject;
  ComponentRef<DirectionField> otherDirectionSign;
  float rotationSpeed = 500.0f;  // degrees per second; kept for content
  bool followUntilNext = false;
  ObjectRef baseField;

  // Run-time state, reported.
  Vec3 start;           // world position at set-up
  bool move1 = false;   // current sense of travel: true towards the upper end
  Color c;              // own colour taken at set-up; alpha runs down while fading
  Color cs;             // shadow colour; alpha runs down while fading
  Object* s = nullptr;  // the shadow made at set-up
  bool canSpin = false;
  bool canMove = false;
  float targetAngle = 0.0f;     // degrees
  float curAngle = 0.0f;        // degrees
  float curPos = 0.0f;          // axis coordinate at set-up
  float targetPos = 0.0f;       // axis coordinate where the current step ends
  float timerMax = 0.0f;        // seconds
  Vec3 relativePos;             // character position minus sign position
  SignRider* player = nullptr;  // the character this sign carries or turns
  bool startSpinning = false;
  bool startMoving = false;
  bool playerSticks = false;
  bool playerFollowSign = false;

  float directionAngle = 0.0f;  // degrees; kept for content
  Color cDefault;
  bool swipe = false;
  bool swipeMove = false;
  bool swipeSticky = false;
  bool swipeStickyMove = false;
  ObjectRef arrowUp;
  ObjectRef arrowDown;
  ObjectRef arrowRight;
  ObjectRef arrowLeft;
  ComponentRef<SpriteRenderer> sprBaseSwipe;
  ObjectRef swipeStickyMoveBase;
  bool firstTouch = false;

  // Sets targetPos for one swipe step along x (or y); stays put at an end.
  void SwipePosCheckHor();
  void SwipePosCheckVer();
  // relativePos = character position - sign position.
  void RelativePos();
  // Spends the sign: it fades out and no longer counts as a sign; `by` (may be null) hears it go.
  void UseUp(SignRider* by);
  // Starts the next spin or move step after a pause.
  void NextPhase();

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  // Lists the shared fields in declaration order; `stickyFollow` is inserted
  // after sticky_move for the real sign only.
  template <class T>
  static void SharedFields(FieldSet<T>& f, void (*stickyFollow)(FieldSet<T>&));
  template <class T>
  static void SharedOperations(OperationSet<T>& o);

  // The last part of set-up, after the sign's colour is taken: the real sign
  // makes its shadow, a placeholder fades itself.
  virtual void FinishSetUp() = 0;
  // The fade is over for the shadow: it no longer follows the sign.
  virtual void ShadowStopsFollowing() {}

  SpriteRenderer* OwnRenderer() const;
  SpriteRenderer* BaseRenderer() const;
  // Up, down, right, left; null where the sign has no such arrow.
  std::array<SpriteRenderer*, 4> ArrowRenderers() const;
  bool IsFast() const { return speedBoost != 1.0f; }

 private:
  void BindChildren();
  // Set-up steps, in order.
  void SetUpLook();
  void SetUpSwipeSticky();
  void SetUpTrackMarkers();
  void SetUpSticky();
  void SetUpStickySpin();
  void SetUpStickyMove();
  void SetUpSwipeMove();
  void StepSetUp();
  void FindPlayer();

  // Per-frame parts, in order.
  void Spin(float sdt);
  void TravelPlainOrSwipe(float sdt);
  void TravelStepping(float sdt);
  void TravelContinuous(float sdt);
  void FinishSwipeStep();
  void Fade(float dt);

  void StepRule();
  bool Vertical() const;
  float Axis() const;
  void SetAxis(float v);
  TrackMotion Track() const;
  void MoveBy(float d);
  void MovePlayerBy(float d);
  void PlacePlayerOnSign();
  void TurnPlayerBy(float degrees);
  void SnapPlayer();
};

template <>
struct EnumNames<DirectionFieldBase::Direction> {
  static constexpr std::array<std::string_view, 4> names{"Right", "Left", "Up", "Down"};
};
template <>
struct EnumNames<DirectionFieldBase::MoveDirection> {
  static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};

template <class T>
void DirectionFieldBase::SharedFields(FieldSet<T>& f, void (*stickyFollow)(FieldSet<T>&)) {
  using B = DirectionFieldBase;
  f.Add("moveDirection", &B::moveDirection).Add("direction", &B::direction).Add("speedBoost", &B::speedBoost);
  f.Add("sticky", &B::sticky).Add("sticky_spin", &B::sticky_spin).Add("sticky_move", &B::sticky_move);
  if (stickyFollow) stickyFollow(f);
  f.Add("destructable", &B::destructable).Add("rotation", &B::rotation).Add("automatic", &B::automatic);
  f.Required("cFast", &B::cFast).Add("cSticky", &B::cSticky).Add("cDestructable", &B::cDestructable);
  f.Required("cStickSpin", &B::cStickSpin)
      .Required("cStickMove", &B::cStickMove)
      .Required("cStickMove2", &B::cStickMove2);
  f.Add("cSwipe", &B::cSwipe).Required("cAutomatic", &B::cAutomatic);
  f.Add("sDestructable", &B::sDestructable).Add("sCircle", &B::sCircle);
  f.Required("baseDestructable", &B::baseDestructable).Required("baseSticky", &B::baseSticky);
  f.Required("baseSticky2", &B::baseSticky2).Required("baseCircle", &B::baseCircle);
  f.Required("arrowDestructable", &B::arrowDestructable).Required("arrowSticky", &B::arrowSticky);
  f.Required("arrowSticky2", &B::arrowSticky2);
  f.Add("moveSpeed", &B::moveSpeed).Add("spinSpeed", &B::spinSpeed).Add("timer", &B::timer);
  f.Add("pos1", &B::pos1).Add("pos2", &B::pos2).Add("right", &B::right).Add("destroying", &B::destroying);
  f.Add("moveInSteps", &B::moveInSteps).Add("isClockwise", &B::isClockwise);
  f.Add("startWithMovement", &B::startWithMovement).Add("angle", &B::angle).Add("movingStep", &B::movingStep);
  f.Required("moveIndicator", &B::moveIndicator).Required("lineIndicator", &B::lineIndicator);
  f.Add("arrowObject", &B::arrowObject).Add("otherDirectionSign", &B::otherDirectionSign);
  f.Add("rotationSpeed", &B::rotationSpeed).Add("followUntilNext", &B::followUntilNext);
  f.Add("baseField", &B::baseField);
  f.Runtime("start", &B::start).Add("move1", &B::move1).Runtime("c", &B::c).Runtime("cs", &B::cs);
  f.Runtime("s", &B::s).Runtime("canSpin", &B::canSpin).Runtime("canMove", &B::canMove);
  f.Runtime("targetAngle", &B::targetAngle).Runtime("curAngle", &B::curAngle).Runtime("curPos", &B::curPos);
  f.Runtime("targetPos", &B::targetPos)
      .Runtime("timerMax", &B::timerMax)
      .Runtime("relativePos", &B::relativePos);
  f.Runtime("player", &B::player).Runtime("startSpinning", &B::startSpinning);
  f.Runtime("startMoving", &B::startMoving).Runtime("playerSticks", &B::playerSticks);
  f.Runtime("playerFollowSign", &B::playerFollowSign);
  f.Add("directionAngle", &B::directionAngle).Add("cDefault", &B::cDefault);
  f.Add("swipe", &B::swipe).Add("swipeMove", &B::swipeMove).Add("swipeSticky", &B::swipeSticky);
  f.Add("swipeStickyMove", &B::swipeStickyMove);
  f.Add("arrowUp", &B::arrowUp).Add("arrowDown", &B::arrowDown);
  f.Add("arrowRight", &B::arrowRight).Add("arrowLeft", &B::arrowLeft);
  f.Add("sprBaseSwipe", &B::sprBaseSwipe).Add("swipeStickyMoveBase", &B::swipeStickyMoveBase);
  f.Add("firstTouch", &B::firstTouch);
}

template <class T>
void DirectionFieldBase::SharedOperations(OperationSet<T>& o) {
  o.Add("SwipePosCheckHor", &T::SwipePosCheckHor).Add("SwipePosCheckVer", &T::SwipePosCheckVer);
  o.Add("RelativePos", &T::RelativePos).Add("NextPhase", &T::NextPhase);
}
