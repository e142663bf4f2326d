#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "player/Player.h"
#include "player/TouchArea.h"
#include "state/GameSettings.h"

bool Player::InTouchArea(int touchNr) const {
  TouchArea a = TouchArea::ForRole(Screen::width, Screen::height, range, GameSettings::coopMode, player);
  return GameSettings::CheckTouch(a.x1, a.y1, a.x2, a.y2, touchNr);
}

bool Player::InDragArea(Vec2 position) const {
  return TouchArea::InDragArea(position, Screen::width, Screen::height, range, GameSettings::coopMode,
                               player);
}

bool Player::InEarliestZone(Vec2 position) const {
  return TouchArea::InEarliestZone(position, Screen::height, range, GameSettings::coopMode, player);
}

int& Player::EarliestTouch() { return player == 2 ? earliestTouch2 : earliestTouch1; }

void Player::PlayerControl() {
  int n = Input::TouchCount();
  int& earliest = EarliestTouch();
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
      if (touch.phase == TouchPhase::Began && !isFollowing) {
        if (isMoving) continue;
        auto* body = GetComponent<Rigidbody>();
        if (body && body->velocity.y != 0.0f) continue;
        isFollowing = true;
      }
      if (touch.phase != TouchPhase::Began && !isFollowing) continue;
      if (touch.phase == TouchPhase::Ended) Launch();
    }
    // Once per examined touch: more fingers close in faster.
    if (isFollowing && earliest < n) FollowTouch(earliest);
  }
}

void Player::Launch() {
  isFollowing = false;
  reachedSide = false;
  isMoving = true;
  started = true;
  rotate180 = !rotate180;
}

void Player::FollowTouch(int index) {
  Camera* cam = Camera::Main();
  if (!cam) return;
  Vec2 screen = Input::GetTouch(index).position;
  mousePosition = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  float limit = player == 1 ? 2.25f - deathPosX : 2.25f;
  float lower = player == 1 ? deathPosX - 2.25f : -2.25f;
  float targetX = Mathf::Clamp(mousePosition.x, lower, limit);
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  float m = Mathf::Clamp01(moveSpeed);
  t.SetPosition({p.x + (targetX - p.x) * m, p.y, 0.0f});
}

void Player::TouchField() {
  if (!touchField) return;
  int n = Input::TouchCount();
  for (int i = 0; i < n; ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began && InTouchArea(i)) SetDirection();
}
