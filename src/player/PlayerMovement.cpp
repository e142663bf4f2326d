/*
 * Moves, turns and scales the character according to its direction and checks it against the side
 * edges. The four fixed directions travel along an axis and imply their own target angle; the free
 * one relies on directionFree and directionAngle, set elsewhere. ChangeDirection derives speed
 * from normalSpeed and the sign's boost, and Travel applies it. LateralCheck uses the inset that
 * Growth maintains.
 */
#include "level/DirectionField.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "player/Player.h"
#include "player/PlayerMath.h"
#include "state/GameSettings.h"
#include "state/ScreenShape.h"

namespace {
float ScaledDt() { return Time::deltaTime * GameSettings::gameSpeed; }

// Relies on the enum's order: a value placed at or before Down counts as fixed, and Rotation then
// overwrites its directionAngle.
bool IsFixed(Player::Direction d) { return static_cast<int>(d) <= static_cast<int>(Player::Direction::Down); }
}  // namespace

// The picture faces down at 0.
float Player::HeadingAngle(Direction d) {
  switch (d) {
    case Direction::Right:
      return 90.0f;
    case Direction::Left:
      return 270.0f;
    case Direction::Up:
      return 180.0f;
    default:
      return 0.0f;
  }
}

float Player::CurrentRotation() const { return PlayerMath::Normalize360(GetTransform().GetRotation()); }

void Player::SetRotation(float degrees) { GetTransform().SetRotation(PlayerMath::Normalize360(degrees)); }

// The dying shrink runs on plain frame time, so slow motion does not stretch it.
void Player::Dying() {
  Transform& t = GetTransform();
  SetRotation(t.GetRotation() + GameSettings::gameSpeed * 400.0f * Time::deltaTime);
  Vec3 s = t.GetLocalScale();
  // Only x is tested. A step may carry the scale slightly below zero, for instance from 0.01 to
  // -0.01; the next call then sets it to exactly zero.
  if (s.x > 0.0f) {
    float d = scaleSpeed * Time::deltaTime;
    t.SetLocalScale({s.x - d, s.y - d, s.z - d});
  } else {
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
  }
}

void Player::Rotation() {
  if (IsFixed(direction)) directionAngle = HeadingAngle(direction);
  Transform& t = GetTransform();
  if (swipeSpinning)
    SetRotation(t.GetRotation() + GameSettings::gameSpeed * 500.0f * Time::deltaTime);
  else
    SetRotation(PlayerMath::SlerpAngle(CurrentRotation(), directionAngle, rotationSpeed * ScaledDt()));
  if (direction != Direction::Free || isSticking) return;
  Object* fin = finishObject.Get();
  Object* st = startObject.Get();
  if (!fin || !st) return;
  float y = t.GetPosition().y;
  float finishY = fin->transform.GetPosition().y;
  float startY = st->transform.GetPosition().y;
  // Character 1 heads up to its finish and the other one down to its own. A negative
  // directionFree.y means upward travel, so the picture is turned to 180 near the upper end and to
  // 0 near the lower one, faster at the finish.
  if (player == 1) {
    if (y > finishY - posY && directionFree.y < 0.0f) {
      rotationSpeed = 16.0f;
      directionAngle = 180.0f;
    }
    if (y < startY + posY && directionFree.y > 0.0f) directionAngle = 0.0f;
  } else if (y < finishY + posY && directionFree.y > 0.0f) {
    rotationSpeed = 16.0f;
    directionAngle = 0.0f;
  } else if (y > startY - posY && directionFree.y < 0.0f) {
    directionAngle = 180.0f;
  }
}

bool Player::RotateClockwise(float currentAngle, float targetAngle) {
  float a = 0.0f;
  float b = 0.0f;
  PlayerMath::TurnDistances(currentAngle, targetAngle, a, b);
  // From 90 to 0, a is 270 and b is 90, so the turn is clockwise with curAngle 90. At a tie of 180
  // each, the result is false.
  if (b < a) {
    curAngle = b;
    return true;
  }
  curAngle = a;
  return false;
}

void Player::ChangeDirection(Direction swipeDir) {
  touchField = false;
  swipeSpinning = false;
  direction = swipeDir;
  // A removed sign or a teleporter counts as no sign at all.
  Object* o = fieldObject.Get();
  DirectionField* f = o ? o->GetComponent<DirectionField>() : nullptr;
  if (!f) {
    speedBoost = 1.0f;
    speed = normalSpeed;
    return;
  }
  speedBoost = f->speedBoost;
  speed = speedBoost * normalSpeed;
  // The boost is read before the sign is used up. Passing false skips the hook reset, and
  // touchField is already cleared above.
  if (f->destructable) UseUp(*f, false);
}

void Player::LateralCheck() {
  if (isLosing || checkForOutside) return;
  float x = GetTransform().GetPosition().x;
  // With deathPosX at 0.2 the character loses 0.2 units before the edge. isLosing is set first so
  // that later calls return early.
  if (x > ScreenShape::kPlayfieldHalfWidth - deathPosX || x < deathPosX - ScreenShape::kPlayfieldHalfWidth) {
    isLosing = true;
    Lose();
  }
}

void Player::Travel() {
  if (!isMoving || isSpinning) return;
  Vec3 v;
  switch (direction) {
    case Direction::Right:
      v = {1.0f, 0.0f, 0.0f};
      break;
    case Direction::Left:
      v = {-1.0f, 0.0f, 0.0f};
      break;
    case Direction::Up:
      v = {0.0f, 1.0f, 0.0f};
      break;
    case Direction::Down:
      v = {0.0f, -1.0f, 0.0f};
      break;
    default:
      v = -directionFree;
      break;
  }
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition() + v * speed * ScaledDt();
  if (Object* fin = finishObject.Get()) {
    // Just short of the finish side, so the contact happens below this line.
    float finishY = fin->transform.GetPosition().y;
    // Character 1 is held below the line and the other above it; with no finish object there is no
    // limit.
    if (player == 1)
      p.y = std::min(p.y, finishY - 0.704999f - maxY);
    else
      p.y = std::max(p.y, finishY + 0.704999f + maxY);
  }
  t.SetPosition(p);
}

void Player::Growth() {
  Transform& t = GetTransform();
  Vec3 s = t.GetLocalScale();
  float d = speedBoost * ScaledDt();
  if (isIncreasing) {
    deathPosX = 0.2f;
    if (reachedMaximum) return;
    // The scale is capped at 0.8, so reachedMaximum is set on a later call that finds it there.
    // Shrinking mirrors this at 0.4.
    if (s.x < 0.8f)
      t.SetLocalScale({std::min(s.x + d, 0.8f), std::min(s.y + d, 0.8f), 1.0f});
    else
      reachedMaximum = true;
    return;
  }
  deathPosX = 0.0f;
  if (!reachedMaximum) return;
  if (s.x > 0.4f)
    t.SetLocalScale({std::max(s.x - d, 0.4f), std::max(s.y - d, 0.4f), 1.0f});
  else
    reachedMaximum = false;
}
