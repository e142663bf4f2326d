#include "level/DirectionField.h"
#include "level/RefreshLFinish.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/GameSettings.h"

// Solid contacts by the other object's tag. The sides come first; tops,
// the other co-op character and jellies join here with their elements.
void Player::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  const std::string& tag = collision.other->tag;
  if (tag == "TopSide") {
    if (!reachedSide) ReachTop();
  } else if (tag == "BottomSide") {
    if (!reachedSide) ReachBottom();
  }
}

void Player::ReachTop() {
  if (player != 1) {
    RestAtStart(Direction::Down, 180.0f);
    return;
  }
  DropFollowedSign();
  swipeSpinning = false;
  finishPlayer = true;
  GameSettings::gameSpeed = 1.0f;
  PlaySound(Yahoo, 0.8f);
  if (!GameSettings::coopMode) {
    if (Object* overlay = levelFinish.Get()) {
      if (auto* refresh = overlay->GetComponent<RefreshLFinish>()) refresh->RefreshPosition();
      overlay->SetActive(true);
    }
    if (Object* text = finish.Get()) text->SetActive(true);
    CancelInvoke();
    Invoke("NextLevel", 2.0f);
  }
  reachedSide = true;
  isMoving = false;
  upward = !upward;
  if (!GameSettings::coopMode && grapplingHook) ResetGrapplingHook();
}

void Player::ReachBottom() {
  if (player == 2) {
    PlaySound(Yahoo, 0.8f);
    finishPlayer = true;
    reachedSide = true;
    upward = !upward;
    isMoving = false;
    return;
  }
  swipeSpinning = false;
  RestAtStart(Direction::Up, 0.0f);
}

void Player::RestAtStart(Direction heading, float rotation) {
  isMoving = false;
  isFollowing = false;
  direction = heading;
  reachedSide = true;
  speed = normalSpeed;
  started = false;
  SetRotation(rotation);
}

// Trigger overlaps by tag, first match wins. Signs and teleporters come
// first; hazards, keys, water and the rest join with their elements.
void Player::OnTriggerEnter(Collider& other) {
  Object& o = other.GetObject();
  if (o.tag == "Direction" || o.tag == "Teleporter") EnterField(o);
}

void Player::EnterField(Object& other) {
  touchField = true;
  fieldObject = &other;
  if (!GameSettings::coopMode && grapplingHook) ResetGrapplingHook();
  if (!canCheckAutomatic || other.tag != "Direction") return;
  auto* f = other.GetComponent<DirectionField>();
  if (!f || !f->automatic) return;
  speed = 0.0f;
  followTarget = true;
  swipeSpinning = true;
  DropFollowedSign();
}

void Player::OnTriggerExit(Collider& other) {
  Object& o = other.GetObject();
  if ((o.tag == "Direction" || o.tag == "Teleporter") && fieldObject.Is(&o)) touchField = false;
}
