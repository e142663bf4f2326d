/*
 * Turns touches into character control through two separate gestures. Drag picks the first touch
 * in the character's zone, lets FollowTouch pull the character sideways towards it, and launches
 * when a touch ends. Swipe keeps a start point and a current point, and CheckSwipe decides whether
 * the travel between them counts as a direction. The screen area tests go to TouchArea with the
 * current screen size, mode and role.
 */
#include "player/TouchControl.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "player/Player.h"
#include "player/TouchArea.h"
#include "state/GameSettings.h"

bool TouchControl::InTouchArea(int touchNr) const {
  return TouchArea::ForRole(Screen::width, Screen::height, p_.range, GameSettings::coopMode, p_.player)
      .ContainsTouch(touchNr);
}

bool TouchControl::InDragArea(Vec2 position) const {
  return TouchArea::InDragArea(position, Screen::width, Screen::height, p_.range, GameSettings::coopMode,
                               p_.player);
}

bool TouchControl::InEarliestZone(Vec2 position) const {
  return TouchArea::InEarliestZone(position, Screen::height, p_.range, GameSettings::coopMode, p_.player);
}

int& TouchControl::EarliestTouch() { return p_.player == 2 ? earliestTouch2 : earliestTouch1; }

void TouchControl::Drag() {
  int n = Input::TouchCount();
  int& earliest = EarliestTouch();
  // Stays above every valid index when nothing matches, so the earliest < n test below rejects it;
  // with 2 touches it is 3.
  earliest = n + 1;
  if (n == 0) return;
  for (int i = 0; i < n; ++i)
    if (InEarliestZone(Input::GetTouch(i).position)) {
      earliest = i;
      break;
    }
  for (int i = 0; i < n; ++i) {
    Touch touch = Input::GetTouch(i);
    bool inArea = GameSettings::coopMode ? InTouchArea(i) : InDragArea(touch.position);
    if (inArea) {
      if (touch.phase == TouchPhase::Began && !p_.isFollowing) {
        if (p_.isMoving) continue;
        auto* body = p_.GetComponent<Rigidbody>();
        if (body && body->velocity.y != 0.0f) continue;
        p_.isFollowing = true;
      }
      // A finger whose start was refused cannot begin following later, so Ended launches only
      // while following.
      if (touch.phase != TouchPhase::Began && !p_.isFollowing) continue;
      if (touch.phase == TouchPhase::Ended) p_.Launch();
    }
    // Once per examined touch: more fingers close in faster.
    if (p_.isFollowing && earliest < n) FollowTouch(earliest);
  }
}

void TouchControl::FollowTouch(int index) {
  Camera* cam = Camera::Main();
  if (!cam) return;
  Vec2 screen = Input::GetTouch(index).position;
  mousePosition = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  // Role 1 has both sides narrowed by deathPosX: 0.5 gives -1.75..1.75 instead of -2.25..2.25.
  float limit = p_.player == 1 ? 2.25f - p_.deathPosX : 2.25f;
  float lower = p_.player == 1 ? p_.deathPosX - 2.25f : -2.25f;
  float targetX = Mathf::Clamp(mousePosition.x, lower, limit);
  Transform& t = p_.GetTransform();
  Vec3 p = t.GetPosition();
  // Within 0..1 the step cannot overshoot: from x 0 to target 2, a share of 0.1 moves 0.2.
  float m = Mathf::Clamp01(moveSpeed);
  t.SetPosition({p.x + (targetX - p.x) * m, p.y, 0.0f});
}

void TouchControl::Swipe() {
  int n = Input::TouchCount();
  for (int i = 0; i < n; ++i) {
    Touch t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began:
        fingerUp = fingerDown = t.position;
        break;
      case TouchPhase::Moved:
        checkTouch = true;
        fingerDown = t.position;
        CheckSwipe();
        break;
      case TouchPhase::Ended:
        fingerDown = t.position;
        CheckSwipe();
        checkTouch = true;
        checkTouchSwimming = true;
        break;
      default:
        break;
    }
  }
}

void TouchControl::CheckSwipe() {
  float dy = fingerDown.y - fingerUp.y;
  float dx = fingerDown.x - fingerUp.x;
  float ady = std::fabs(dy);
  float adx = std::fabs(dx);
  // The longer axis wins: dx 30, dy 10 is a swipe right, while an exact diagonal such as 30, 30 is
  // none.
  if (ady > swipeThreshold && ady > adx) {
    dy > 0.0f ? p_.OnSwipeUp() : p_.OnSwipeDown();
  } else if (adx > swipeThreshold && ady < adx) {
    dx > 0.0f ? p_.OnSwipeRight() : p_.OnSwipeLeft();
  } else {
    return;  // the start point stays
  }
  // Restarting here lets one long drag make several swipes, each needing fresh travel beyond the
  // threshold.
  fingerUp = fingerDown;
}
