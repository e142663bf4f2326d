#include <cmath>

#include "level/Spin.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider.h"
#include "player/Player.h"
#include "player/PlayerMath.h"
#include "state/GameSettings.h"

namespace {
constexpr float kReattachPause = 0.05f;  // seconds before the character can cling again

void SetTrigger(Object& top, bool trigger) {
  if (auto* circle = top.GetComponent<CircleCollider>()) circle->SetTrigger(trigger);
}

// Unit vector in x and y from `from` to `to`; null when they (nearly) coincide.
Vec3 UnitTowards(Vec3 from, Vec3 to) {
  Vec3 d{to.x - from.x, to.y - from.y, 0.0f};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  return len > PlayerMath::nullDistance ? d / len : Vec3{};
}
}  // namespace

// Clinging: the character circles the top from where it touched it. In co-op
// a trigger overlap attaches too, and there the hook stays as it is.
void Player::AttachToTop(Object& top, bool resetHook) {
  DropFollowedSign();
  sounds.Play(SoundBank::Plop, 1.0f);
  canTouch = false;
  direction = Direction::Free;
  spinningObject = &top;
  isSpinning = true;
  SetTrigger(top, true);
  relativeDistance = GetTransform().GetPosition() - top.transform.GetPosition();
  if (resetHook && !GameSettings::coopMode && hook.grapplingHook) hook.ResetGrapplingHook();
}

void Player::Spinning() {
  if (!isSpinning) return;
  Object* topObject = spinningObject.Get();
  Spin* top = topObject ? topObject->GetComponent<Spin>() : nullptr;
  Transform& t = GetTransform();
  if (!top) {
    // The top has gone: fly on away from where its centre was.
    isSpinning = false;
    directionFree = UnitTowards(relativeDistance, {});
    Invoke("CanTouch", kReattachPause);
    return;
  }
  Vec3 centre = topObject->transform.GetPosition();
  t.SetPosition(centre + relativeDistance);
  // The turn axis is the top's own angle as a vector: a top at exactly 0 gives none.
  if (PlayerMath::Normalize360(topObject->transform.GetRotation()) != 0.0f)
    t.RotateAround(centre, top->spinSpeed * Time::deltaTime * GameSettings::gameSpeed);
  Vec3 p = t.GetPosition();
  Vec3 d = UnitTowards(p, centre);
  relativeDistance = p - centre;
  float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90.0f;
  SetRotation(a + 180.0f);
  if (!GameSettings::canDetectTouch) return;
  int n = Input::TouchCount();
  for (int i = 0; i < n; ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began && touch.InTouchArea(i)) LetGo(*top, d, a);
}

// Off along the line from the top's centre through the character, at the plain speed.
void Player::LetGo(Spin& top, Vec3 d, float a) {
  speed = normalSpeed;
  Invoke("CanTouch", kReattachPause);
  directionFree = {d.x, d.y, 0.0f};
  isSpinning = false;
  swipeSpinning = false;
  SetTrigger(top.GetObject(), false);
  if (top.changeDirection) top.spinSpeed = -top.spinSpeed;
  SetRotation(a + 180.0f);
  rotateClockwise = RotateClockwise(CurrentRotation(), a);
  directionAngle = a;
}
