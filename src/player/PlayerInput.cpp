/*
 * Sets the character moving, and passes touches that begin inside its area to SetDirection when
 * touchField is set.
 */
#include "platform/input/Input.h"
#include "player/Player.h"

void Player::Launch() {
  isFollowing = false;
  reachedSide = false;
  isMoving = true;
  started = true;
  rotate180 = !rotate180;
}

void Player::TouchField() {
  if (!touchField) return;
  int n = Input::TouchCount();
  for (int i = 0; i < n; ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began && touch.InTouchArea(i)) SetDirection();
}
