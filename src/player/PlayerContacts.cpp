#include <cmath>

#include "level/BarrierControl.h"
#include "level/DirectionField.h"
#include "level/Enemy.h"
#include "level/FreeMovementArea.h"
#include "level/Jelly.h"
#include "level/LevelOutcome.h"
#include "level/Orb.h"
#include "level/OrbLight.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "player/Player.h"
#include "player/PlayerMath.h"
#include "state/GameSettings.h"

namespace {
constexpr float kDimmedKeyAlpha = 0.4f;  // a co-op key seen by the character it does not belong to
constexpr float kFastJellyBoost = 1.5f;
constexpr int kLaserLevel = 391;  // the one level whose laser starts from the full size
constexpr float kBubbleDelay = 0.12f;

ParticleSystem* TrailOf(const ObjectLink& trail) {
  Object* o = trail.Get();
  return o ? o->GetComponentInChildren<ParticleSystem>() : nullptr;
}
}  // namespace

// Solid contacts by the other object's tag.
void Player::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  Object& other = *collision.other;
  const std::string& tag = other.tag;
  if (tag == "TopSide") {
    if (!reachedSide) ReachTop();
  } else if (tag == "BottomSide") {
    if (!reachedSide) ReachBottom();
  } else if (tag == "Spintop") {
    if (canTouch) AttachToTop(other, true);
  } else if (tag == "Player") {
    Lose();
  } else if (tag == "Jelly") {
    TouchJelly(other, collision);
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
    LevelOutcome::ShowFinish();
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

// A bounce: fixed headings reverse, a free heading mirrors on the normal from
// the contact point to the character. Jellies never take the hook back.
void Player::TouchJelly(Object& jelly, const Collision& collision) {
  Jelly* j = jelly.GetComponent<Jelly>();
  if (j) {
    j->PlaySound(0.7f);
    j->isWobbling = true;
  }
  switch (direction) {
    case Direction::Right:
      direction = Direction::Left;
      break;
    case Direction::Left:
      direction = Direction::Right;
      break;
    case Direction::Up:
      direction = Direction::Down;
      break;
    case Direction::Down:
      direction = Direction::Up;
      break;
    case Direction::Free: {
      Vec3 p = GetTransform().GetPosition();
      Vec2 from = collision.contacts.empty() ? Vec2{p.x, p.y} : collision.contacts.front();
      Vec2 n{p.x - from.x, p.y - from.y};
      float len = n.Length();
      n = len > PlayerMath::nullDistance ? n / len : Vec2{};
      float dot = n.x * directionFree.x + n.y * directionFree.y;
      directionFree = {directionFree.x - 2.0f * dot * n.x, directionFree.y - 2.0f * dot * n.y, 0.0f};
      directionAngle = std::atan2(-directionFree.x, directionFree.y) * Mathf::Rad2Deg;
      break;
    }
    case Direction::FreeSticky:
      break;
  }
  if (j && j->isFast) {
    speedBoost = kFastJellyBoost;
    speed = normalSpeed * kFastJellyBoost;
  }
}

// Trigger overlaps by tag; each object carries one tag, so the first match is the only one.
void Player::OnTriggerEnter(Collider& other) {
  Object& o = other.GetObject();
  const std::string& tag = o.tag;
  if (tag == "Barrier") {
    EnterBarrier(o);
  } else if (tag == "Enemy") {
    EnterEnemy(o);
  } else if (tag == "Obstacle" || tag == "WallCollider") {
    Lose();  // the shield does not help here
  } else if (tag == "Direction" || tag == "Teleporter") {
    EnterField(o);
  } else if (tag == "Key") {
    EnterKey(o);
  } else if (tag == "KeyP1" || tag == "KeyP2") {
    EnterOwnedKey(o);
  } else if (tag == "OrbLight") {
    PlaySound(Coin, 0.8f);
    if (auto* light = o.GetComponent<OrbLight>()) light->Destroy();
  } else if (tag == "Spintop") {
    if (GameSettings::coopMode && canTouch) AttachToTop(o, false);
  } else if (tag == "Increase") {
    EnterIncrease();
  } else if (tag == "GrappleHook") {
    TakeHookItem();
  } else if (tag == "FreeMovementArea") {
    EnterWater(other);
  }
}

// In co-op a barrier concerns one role; alone, every barrier does.
bool Player::Concerns(const Object& barrier) const {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b) return false;
  bool forPlayer2 = b->type == BarrierControl::Type::Player2;
  return forPlayer2 ? player == 2 : player == 1;
}

void Player::EnterBarrier(Object& barrier) {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b) return;
  if (GameSettings::coopMode && !Concerns(barrier)) return;
  if (b->activated) Lose();
}

void Player::EnterEnemy(Object& enemy) {
  // Only enemies of the plain size give way to the enlarged character.
  bool knocks = GameSettings::shield || (isIncreasing && enemy.transform.GetLocalScale().x == 1.0f);
  if (!knocks) {
    Lose();
    return;
  }
  if (auto* e = enemy.GetComponent<Enemy>()) e->SetDespawn();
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

void Player::EnterKey(Object& key) {
  auto* orb = key.GetComponent<Orb>();
  if (!orb || !orb->isActive) return;  // armed on the way out
  PlaySound(Coin, 0.8f);
  orb->Destroy();
}

// The owner takes its key at once, armed or not; the other character only dims it.
void Player::EnterOwnedKey(Object& key) {
  auto* orb = key.GetComponent<Orb>();
  if (!orb) return;
  int owner = key.tag == "KeyP1" ? 1 : 2;
  if (player == owner) {
    PlaySound(Coin, 0.8f);
    orb->Destroy();
  } else {
    orb->ShowAlpha(kDimmedKeyAlpha);
  }
}

void Player::EnterIncrease() {
  isIncreasing = !isIncreasing;
  if (GameSettings::curLevel == kLaserLevel) reachedMaximum = !isIncreasing;
  PlaySound(Increase, 0.9f);
}

void Player::EnterWater(Collider& area) {
  waterCount += 1;
  if (!isFreeMovement) {
    if (sourceBubble && !sourceBubble->IsPlaying()) PlaySound(Bubble, 0.9f);
    if (bubblePS) Invoke("StartBubble", kBubbleDelay);
    Transform& t = GetTransform();
    Vec3 p = t.GetPosition();
    Vec2 at = area.ClosestPoint({p.x, p.y});
    if (!waterSplash.name.empty())
      SceneLoader::Instantiate(waterSplash.name, GetObject().GetScene(), {at.x, at.y, p.z + 0.1f},
                               t.GetRotation());
    PlaySound(Splash, 1.0f);
  }
  auto* water = area.GetObject().GetComponent<FreeMovementArea>();
  bool fast = water && water->isFast;
  speedBoost = fast ? water->speedBoost : 1.0f;
  speed = normalSpeed * speedBoost;
  isFreeMovement = true;
  if (!GameSettings::coopMode && grapplingHook) ResetGrapplingHook();
}

void Player::StartBubble() {
  ParticleSystem* ps = TrailOf(bubblePS);
  if (!ps) return;
  ps->Play();
  ps->loop = true;
}

void Player::OnTriggerExit(Collider& other) {
  Object& o = other.GetObject();
  const std::string& tag = o.tag;
  if (tag == "Direction" || tag == "Teleporter") {
    if (fieldObject.Is(&o)) touchField = false;
  } else if (tag == "Barrier") {
    ExitBarrier(o);
  } else if (tag == "Key") {
    if (auto* orb = o.GetComponent<Orb>(); orb && !orb->isActive) orb->IsActive();
  } else if (tag == "KeyP1" || tag == "KeyP2") {
    ExitKey(o);
  } else if (tag == "FreeMovementArea") {
    ExitWater();
  }
}

// Arming concerns the barrier's own character in every mode, so a Player2
// barrier is never armed by a character playing alone.
void Player::ExitBarrier(Object& barrier) {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b || b->activated || !Concerns(barrier)) return;
  b->activated = true;
  b->CheckState();
}

void Player::ExitKey(Object& key) {
  int owner = key.tag == "KeyP1" ? 1 : 2;
  if (player == owner) return;
  if (auto* orb = key.GetComponent<Orb>()) orb->ShowAlpha(orb->alpha);
}

// Speed, boost and heading stay as the water left them.
void Player::ExitWater() {
  waterCount -= 1;
  if (waterCount > 0) return;
  waterCount = 0;
  if (sourceBubble && sourceBubble->IsPlaying()) sourceBubble->Pause();
  if (bubblePS) {
    CancelInvoke("StartBubble");
    if (ParticleSystem* ps = TrailOf(bubblePS)) {
      ps->loop = false;
      ps->Stop();
    }
  }
  isFreeMovement = false;
}

// Levels with water give the character its bubble trail, silent until it swims.
void Player::SetUpBubbles() {
  if (bubbleObject.name.empty() || !SceneManager::Instance().FindWithTag("FreeMovementArea")) return;
  Vec3 p = GetTransform().GetPosition();
  // The trail follows the character once its effect component exists.
  bubblePS = &SceneLoader::Instantiate(bubbleObject.name, GetObject().GetScene(), p, 0.0f);
}
