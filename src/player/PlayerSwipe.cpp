/*
 * Turns swipes into a new direction or into movement of the sign under the character. The four
 * handlers feed OnSwipe, which needs checkTouch and clears it, so a further swipe has no effect
 * until it is set again. Free movement changes direction without a sign; otherwise the sign's kind
 * decides.
 */
#include "level/DirectionField.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "player/Player.h"

namespace {
enum class SwipeKind { None, Swipe, SwipeMove, SwipeSticky, SwipeStickyMove };

// A swipe kind counts only when exactly one of the five flags is set.
SwipeKind KindOf(const DirectionField& f) {
  // The flags add up as 0 or 1. sticky_follow has no kind of its own, but together with swipe it
  // makes the sum 2 and so rules the swipe out.
  int set = f.swipe + f.swipeMove + f.swipeSticky + f.swipeStickyMove + f.sticky_follow;
  if (set != 1) return SwipeKind::None;
  if (f.swipe) return SwipeKind::Swipe;
  if (f.swipeMove) return SwipeKind::SwipeMove;
  if (f.swipeSticky) return SwipeKind::SwipeSticky;
  if (f.swipeStickyMove) return SwipeKind::SwipeStickyMove;
  return SwipeKind::None;
}
}  // namespace

void Player::OnSwipeUp() { OnSwipe(Direction::Up, true, true); }
void Player::OnSwipeDown() { OnSwipe(Direction::Down, true, false); }
void Player::OnSwipeRight() { OnSwipe(Direction::Right, false, true); }
void Player::OnSwipeLeft() { OnSwipe(Direction::Left, false, false); }

void Player::OnSwipe(Direction d, bool vertical, bool up) {
  if (!touch.checkTouch) return;
  touch.checkTouch = false;
  if (isFreeMovement) {
    if (!touch.checkTouchSwimming) return;
    touch.checkTouchSwimming = false;
    ChangeDirection(d);
    return;
  }
  DirectionField* f = FieldSign();
  if (!f) return;
  switch (KindOf(*f)) {
    case SwipeKind::Swipe:
      if (!touchField) return;
      sounds.Play(SoundBank::Swish, 1.0f);
      ChangeDirection(d);
      break;
    case SwipeKind::SwipeMove:
      SwipeMoving(*f, vertical, up);
      break;
    case SwipeKind::SwipeSticky:
      if (!touchField || !isSticking) return;
      isSticking = false;
      ChangeDirection(d);
      break;
    case SwipeKind::SwipeStickyMove:
      if (!touchField || !isSticking) return;
      // The sign is released before ChangeDirection, which may use it up.
      if (!f->startWithMovement) f->startMoving = false;
      f->playerSticks = false;
      isSticking = false;
      ChangeDirection(d);
      break;
    case SwipeKind::None:
      break;
  }
}

void Player::SwipeMoving(DirectionField& f, bool vertical, bool up) {
  auto axis = vertical ? DirectionField::MoveDirection::Vertical : DirectionField::MoveDirection::Horizontal;
  if (f.moveDirection != axis || !touchField) return;
  sounds.Play(SoundBank::Swish, 1.0f);
  swipeSpinning = false;
  f.RelativePos();
  // For a horizontal sign, true stands for right.
  f.move1 = up;
  vertical ? f.SwipePosCheckVer() : f.SwipePosCheckHor();
  f.startMoving = true;
  f.playerSticks = true;
  // Zero speed cancels Travel's own step.
  speed = 0.0f;
  touchField = false;
  speedBoost = f.speedBoost;
}
