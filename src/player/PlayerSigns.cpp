/*
 * Applies signs and teleporters to the character. SetDirection handles a tap: it warps, or sets
 * the heading, marks the sign as followed, applies the sticking rules and may use the sign up.
 * AutomaticField instead draws the character to the sign's centre over several calls and sets the
 * heading on arrival. isSticking carries the state between taps, so on sticky, sticky_spin and
 * sticky_move signs one tap attaches and the next releases.
 */
#include "level/DirectionField.h"
#include "level/TeleportField.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "player/Player.h"
#include "player/PlayerMath.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

namespace {
// sticky and sticky_move are left out, so a sign with only those flags still gets its heading from
// TapHeading before Sticking runs.
bool AnyKindFlag(const DirectionField& f) {
  return f.rotation || f.sticky_spin || f.swipe || f.automatic || f.swipeMove || f.swipeSticky ||
         f.swipeStickyMove;
}
}  // namespace

DirectionField* Player::FieldSign() const {
  Object* o = fieldObject.Get();
  return o && o->tag == Tags::direction ? o->GetComponent<DirectionField>() : nullptr;
}

std::optional<Vec3> Player::TeleportTarget(Object& teleporter) const {
  auto* t = teleporter.GetComponent<TeleportField>();
  Object* target = t ? t->CurrentTarget() : nullptr;
  if (!target) return std::nullopt;
  return target->transform.GetPosition();
}

void Player::SetDirection() {
  Object* o = fieldObject.Get();
  if (!o) return;
  if (o->tag == Tags::teleporter) {
    std::optional<Vec3> target = TeleportTarget(*o);
    if (!target) return;
    DropFollowedSign();
    sounds.Play(SoundBank::Warp, 0.7f);
    Vec3 p = GetTransform().GetPosition();
    // Only x and y come from the target; the character keeps its own depth.
    GetTransform().SetPosition({target->x, target->y, p.z});
    return;
  }
  DirectionField* f = FieldSign();
  if (!f) return;
  if (AnyKindFlag(*f)) {
    if (f->rotation && !f->automatic) {
      RotatingHeading(*f);
    } else if (f->sticky_spin) {
      direction = Direction::Free;
    } else if (f->automatic) {
      Lose();  // the remaining steps still run
    }
  } else {
    TapHeading(*f);
  }
  if (hook.grapplingHook) hook.ResetGrapplingHook();
  // Must follow TapHeading, which compares the old boost with the sign's, and precede Sticking,
  // whose release multiplies by the new one.
  speedBoost = f->speedBoost;
  FollowSign(*f);
  if (!f->swipe) swipeSpinning = false;
  Sticking(*f);
  // Comes last because the steps above still read the sign.
  if (f->destructable && !f->swipe && !f->swipeMove && !f->automatic) UseUp(*f, true);
}

void Player::TapHeading(const DirectionField& f) {
  static constexpr Direction kHeadings[] = {Direction::Right, Direction::Left, Direction::Up,
                                            Direction::Down};
  // The sign's direction value is used as an index, so its first four values must keep the table's
  // order.
  int i = static_cast<int>(f.direction);
  // Tapping a sign that changes neither heading nor boost stays silent.
  if (direction != kHeadings[i] || speedBoost != f.speedBoost) sounds.Play(SoundBank::Swish, 1.0f);
  rotateClockwise = RotateClockwise(CurrentRotation(), HeadingAngle(kHeadings[i]));
  direction = kHeadings[i];
  if (direction == Direction::Up) rotate180 = true;
  if (direction == Direction::Down) rotate180 = false;
}

void Player::RotatingHeading(const DirectionField& f) {
  direction = Direction::Free;
  sounds.Play(SoundBank::Swish, 1.0f);
  float z = PlayerMath::Normalize360(f.GetTransform().GetRotation());
  // A turning sign snaps to eighths: z = 50 gives theta 45, so the travel is up and to the right
  // and the picture turns to 135.
  float theta = f.spinSpeed > 0.0f ? PlayerMath::SnapToGrid(z, 45.0f) : z;
  directionFree = PlayerMath::FreeHeading(theta);
  directionAngle = theta + 90.0f;
}

void Player::DropFollowedSign() {
  if (Object* o = prevFollowedSign.Get())
    if (auto* f = o->GetComponent<DirectionField>()) f->playerFollowSign = false;
  prevFollowedSign.Reset();
}

void Player::FollowSign(DirectionField& f) {
  // The old mark is cleared before the new one is set; the other way round, following the same
  // sign twice would erase its mark.
  if (Object* o = prevFollowedSign.Get())
    if (auto* prev = o->GetComponent<DirectionField>()) prev->playerFollowSign = false;
  followUntilNext = f.followUntilNext;
  prevFollowedSign = &f.GetObject();
  f.playerFollowSign = followUntilNext;
}

void Player::Sticking(DirectionField& f) {
  if (f.sticky) {
    isSticking ? StickyLeaves() : StickyStays();
  } else if (f.sticky_spin) {
    if (isSticking) {
      f.startSpinning = false;
      direction = Direction::Free;
      // The character leaves against the way the picture faces: at z = 0 it faces down,
      // directionFree becomes (0, -1, 0), the travel is up and the target angle is -180, which is
      // again up.
      float z = CurrentRotation();
      directionFree = PlayerMath::FreeHeading(z + 90.0f);
      directionAngle = z - 180.0f;
      StickyLeaves();
      if (Object* arrow = playerArrow.get()) arrow->SetActive(false);
    } else {
      StickyStays();
      f.startSpinning = true;
      if (Object* arrow = playerArrow.get()) arrow->SetActive(true);
    }
  } else if (f.sticky_move) {
    isSticking ? MoveLeaves(f) : MoveRides(f);
  } else if (!f.swipeSticky && !f.swipeStickyMove) {
    Speed();
  } else if (!f.swipeSticky) {
    // A tap only attaches here; OnSwipe does the release.
    if (!isSticking) MoveRides(f);
  } else if (!isSticking) {
    StickyStays();
  }
}

void Player::StickyLeaves() {
  isSticking = false;
  speed = normalSpeed * speedBoost;
}

void Player::StickyStays() {
  sounds.Play(SoundBank::Splat, 0.5f);
  speed = 0.0f;
  isSticking = true;
}

void Player::MoveRides(DirectionField& f) {
  StickyStays();
  f.RelativePos();
  f.startMoving = true;
  f.playerSticks = true;
}

void Player::MoveLeaves(DirectionField& f) {
  // A sign that was moving from the start keeps moving after the character leaves.
  if (!f.startWithMovement) f.startMoving = false;
  f.playerSticks = false;
  StickyLeaves();
}

void Player::UseUp(DirectionField& f, bool leaveField) {
  f.UseUp(this);
  if (!leaveField) return;
  touchField = false;
  if (hook.grapplingHook) hook.ResetGrapplingHook();
}

void Player::AutomaticField() {
  if (!followTarget) return;
  DirectionField* f = FieldSign();
  if (!f) return;
  // A boost of 1 gives 1.25, while 1.4 would give 1.75 and is capped at 1.5.
  float b = std::min(speedBoost * 1.25f, 1.5f);
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  Vec3 signPos = f->GetTransform().GetPosition();
  p = Vec3::MoveTowards(p, {signPos.x, signPos.y, p.z},
                        normalSpeed * b * Time::deltaTime * GameSettings::gameSpeed);
  t.SetPosition(p);
  // The limit is a squared length, about 0.00001 units. Until the character is that close,
  // followTarget stays set and the next call continues the approach.
  if ((p.XY() - signPos.XY()).SqrLength() >= 9.9999994e-11f) return;
  followTarget = false;
  speed = normalSpeed * b;
  if (f->rotation)
    RotatingHeading(*f);
  else
    TapHeading(*f);
  if (f->destructable) {
    f->UseUp(this);
    if (hook.grapplingHook) hook.ResetGrapplingHook();
  }
}
