/*
 * Turns collisions and trigger overlaps into changes of the character's state. The three handlers
 * of Player pick a helper by the other object's tag, and the helpers set the flags, speed and
 * heading that the frame code reads afterwards. Several effects come in pairs: barriers and plain
 * keys are armed on leaving and act on a later entry, a dimmed key gets its alpha back, and water
 * counts its areas up and down. Losing and finishing are passed on through Lose, LevelOutcome and
 * NextLevel.
 */
#include <cmath>

#include "effects/Trail.h"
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
#include "state/Tags.h"

namespace {
constexpr float kDimmedKeyAlpha = 0.4f;  // a co-op key seen by the character it does not belong to
constexpr float kFastJellyBoost = 1.5f;
constexpr int kLaserLevel = 391;  // the one level whose laser starts from the full size
constexpr float kBubbleDelay = 0.12f;

ParticleSystem* TrailOf(const ObjectLink& trail) {
  Object* o = trail.Get();
  return o ? o->GetComponentInChildren<ParticleSystem>() : nullptr;
}

// Puts the character back as it was before its launch. With started false the frame no longer
// calls Rotation, so the rotation is set here directly. The speed falls back to normalSpeed
// without the boost.
void RestAtStart(Player& self, Player::Direction heading, float rotation) {
  self.isMoving = false;
  self.isFollowing = false;
  self.direction = heading;
  self.reachedSide = true;
  self.speed = self.normalSpeed;
  self.started = false;
  self.SetRotation(rotation);
}

// The top is the finish for role 1 and the start for role 2, which merely comes to rest there.
// ReachBottom mirrors this.
void ReachTop(Player& self) {
  if (self.player != 1) {
    RestAtStart(self, Player::Direction::Down, 180.0f);
    return;
  }
  self.DropFollowedSign();
  self.swipeSpinning = false;
  self.finishPlayer = true;
  GameSettings::gameSpeed = 1.0f;
  self.sounds.Play(SoundBank::Yahoo, 0.8f);
  // Alone, the finish is shown at once and the next level follows after two seconds. In co-op one
  // arrival is not enough, so finishPlayer is only noted and MultiplayerFinish, called in each
  // frame, takes over.
  if (!GameSettings::coopMode) {
    LevelOutcome::ShowFinish();
    // Drops the calls still waiting, such as a delayed StartBubble. It must come before the Invoke
    // below, or it would cancel NextLevel too.
    self.CancelInvoke();
    self.Invoke("NextLevel", 2.0f);
  }
  self.reachedSide = true;
  self.isMoving = false;
  self.upward = !self.upward;
  if (!GameSettings::coopMode && self.hook.grapplingHook) self.hook.ResetGrapplingHook();
}

void ReachBottom(Player& self) {
  if (self.player == 2) {
    self.sounds.Play(SoundBank::Yahoo, 0.8f);
    self.finishPlayer = true;
    self.reachedSide = true;
    self.upward = !self.upward;
    self.isMoving = false;
    return;
  }
  self.swipeSpinning = false;
  RestAtStart(self, Player::Direction::Up, 0.0f);
}

// A bounce: fixed headings reverse, a free heading mirrors on the normal from
// the contact point to the character. Jellies never take the hook back.
void TouchJelly(Player& self, Object& jelly, const Collision& collision) {
  Jelly* j = jelly.GetComponent<Jelly>();
  if (j) {
    j->PlaySound(0.7f);
    j->isWobbling = true;
  }
  switch (self.direction) {
    case Player::Direction::Right:
      self.direction = Player::Direction::Left;
      break;
    case Player::Direction::Left:
      self.direction = Player::Direction::Right;
      break;
    case Player::Direction::Up:
      self.direction = Player::Direction::Down;
      break;
    case Player::Direction::Down:
      self.direction = Player::Direction::Up;
      break;
    case Player::Direction::Free: {
      Vec3 p = self.GetTransform().GetPosition();
      // Without a contact point the normal becomes zero, the dot product too, and the heading
      // stays as it was.
      Vec2 from = collision.contacts.empty() ? Vec2{p.x, p.y} : collision.contacts.front();
      Vec2 n{p.x - from.x, p.y - from.y};
      float len = n.Length();
      n = len > PlayerMath::nullDistance ? n / len : Vec2{};
      // Mirrors the heading as d - 2(d·n)n. With a jelly straight above, n is (0, -1); a
      // directionFree of (0.6, -0.8) gives a dot of 0.8 and becomes (0.6, 0.8). Travel runs the
      // opposite way, so it turns from (-0.6, 0.8) to (-0.6, -0.8): sideways motion stays, upward
      // becomes downward. This holds only while n has length 1.
      float dot = n.x * self.directionFree.x + n.y * self.directionFree.y;
      self.directionFree = {self.directionFree.x - 2.0f * dot * n.x, self.directionFree.y - 2.0f * dot * n.y,
                            0.0f};
      self.directionAngle = std::atan2(-self.directionFree.x, self.directionFree.y) * Mathf::Rad2Deg;
      break;
    }
    case Player::Direction::FreeSticky:
      break;
  }
  // Replaces an earlier boost. A slow jelly leaves both boost and speed alone.
  if (j && j->isFast) {
    self.speedBoost = kFastJellyBoost;
    self.speed = self.normalSpeed * kFastJellyBoost;
  }
}

// In co-op a barrier concerns one role; alone, every barrier does.
bool Concerns(const Player& self, const Object& barrier) {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b) return false;
  bool forPlayer2 = b->type == BarrierControl::Type::Player2;
  return forPlayer2 ? self.player == 2 : self.player == 1;
}

// A barrier that is not activated lets the character through. ExitBarrier then arms it, so coming
// back to it loses.
void EnterBarrier(Player& self, Object& barrier) {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b) return;
  if (GameSettings::coopMode && !Concerns(self, barrier)) return;
  if (b->activated) self.Lose();
}

void EnterEnemy(Player& self, Object& enemy) {
  // Only enemies of the plain size give way to the enlarged character.
  bool knocks = GameSettings::shield || (self.isIncreasing && enemy.transform.GetLocalScale().x == 1.0f);
  // The shield beats enemies of any size. Being enlarged helps only against a scale of exactly 1,
  // so an enemy scaled even slightly otherwise is deadly.
  if (!knocks) {
    self.Lose();
    return;
  }
  if (auto* e = enemy.GetComponent<Enemy>()) e->SetDespawn();
}

void EnterField(Player& self, Object& other) {
  self.touchField = true;
  // The newest sign wins. OnTriggerExit compares against this link, so it has to be set on each
  // entry.
  self.fieldObject = &other;
  if (!GameSettings::coopMode && self.hook.grapplingHook) self.hook.ResetGrapplingHook();
  if (!self.canCheckAutomatic || other.tag != Tags::direction) return;
  auto* f = other.GetComponent<DirectionField>();
  if (!f || !f->automatic) return;
  // An automatic sign stops the character on entry; the flags below hand it over to the sign
  // handling in the frame. The sign followed before is let go so that it does not keep its hold.
  self.speed = 0.0f;
  self.followTarget = true;
  self.swipeSpinning = true;
  self.DropFollowedSign();
}

void EnterKey(Player& self, Object& key) {
  auto* orb = key.GetComponent<Orb>();
  if (!orb || !orb->isActive) return;  // armed on the way out
  self.sounds.Play(SoundBank::Coin, 0.8f);
  orb->Destroy();
}

// The owner takes its key at once, armed or not; the other character only dims it.
void EnterOwnedKey(Player& self, Object& key) {
  auto* orb = key.GetComponent<Orb>();
  if (!orb) return;
  int owner = key.tag == Tags::keyP1 ? 1 : 2;
  if (self.player == owner) {
    self.sounds.Play(SoundBank::Coin, 0.8f);
    orb->Destroy();
  } else {
    orb->ShowAlpha(kDimmedKeyAlpha);
  }
}

void EnterIncrease(Player& self) {
  self.isIncreasing = !self.isIncreasing;
  // In this level reachedMaximum is the opposite of isIncreasing after each touch: the touch that
  // starts growing clears it, the one that ends it sets it.
  if (GameSettings::curLevel == kLaserLevel) self.reachedMaximum = !self.isIncreasing;
  self.sounds.Play(SoundBank::Increase, 0.9f);
}

void EnterWater(Player& self, Collider& area) {
  // Counts overlapping areas. Going from one into a second gives 2, leaving the first gives 1, and
  // the character still swims; only at 0 does ExitWater end it.
  self.waterCount += 1;
  // Splash and bubbles belong to the step from dry to wet, so an area entered while swimming skips
  // them. isFreeMovement must therefore be set after this block.
  if (!self.isFreeMovement) {
    if (AudioSource* bubbles = self.sounds.Source(SoundBank::Bubble); bubbles && !bubbles->IsPlaying())
      self.sounds.Play(SoundBank::Bubble, 0.9f);
    // The delay lets ExitWater cancel the trail if the character is out again within 0.12 seconds.
    if (self.bubblePS) self.Invoke("StartBubble", kBubbleDelay);
    Transform& t = self.GetTransform();
    Vec3 p = t.GetPosition();
    Vec2 at = area.ClosestPoint({p.x, p.y});
    if (!self.waterSplash.name.empty())
      SceneLoader::Instantiate(self.waterSplash.name, self.GetObject().GetScene(), {at.x, at.y, p.z + 0.1f},
                               t.GetRotation());
    self.sounds.Play(SoundBank::Splash, 1.0f);
  }
  auto* water = area.GetObject().GetComponent<FreeMovementArea>();
  bool fast = water && water->isFast;
  // The area entered last sets the boost, and one that is not fast puts it back to 1, which also
  // ends a boost brought along from a sign or jelly.
  self.speedBoost = fast ? water->speedBoost : 1.0f;
  self.speed = self.normalSpeed * self.speedBoost;
  self.isFreeMovement = true;
  if (!GameSettings::coopMode && self.hook.grapplingHook) self.hook.ResetGrapplingHook();
}

// Arming concerns the barrier's own character in every mode, so a Player2
// barrier is never armed by a character playing alone.
void ExitBarrier(Player& self, Object& barrier) {
  auto* b = barrier.GetComponent<BarrierControl>();
  if (!b || b->activated || !Concerns(self, barrier)) return;
  b->activated = true;
  b->CheckState();
}

void ExitKey(Player& self, Object& key) {
  int owner = key.tag == Tags::keyP1 ? 1 : 2;
  if (self.player == owner) return;
  // Undoes the dimming from EnterOwnedKey with the alpha the key itself keeps. The owner is left
  // out, as it has already taken the key.
  if (auto* orb = key.GetComponent<Orb>()) orb->ShowAlpha(orb->alpha);
}

// Speed, boost and heading stay as the water left them.
void ExitWater(Player& self) {
  self.waterCount -= 1;
  if (self.waterCount > 0) return;
  // Keeps the count from going negative, which would let a later exit end the swimming too early.
  self.waterCount = 0;
  AudioSource* bubbles = self.sounds.Source(SoundBank::Bubble);
  if (bubbles && bubbles->IsPlaying()) bubbles->Pause();
  if (self.bubblePS) {
    // The call may still be waiting; left alone it would start the trail on dry land.
    self.CancelInvoke("StartBubble");
    if (ParticleSystem* ps = TrailOf(self.bubblePS)) {
      ps->loop = false;
      ps->Stop();
    }
  }
  self.isFreeMovement = false;
}
}  // namespace

// Solid contacts by the other object's tag.
void Player::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  Object& other = *collision.other;
  const std::string& tag = other.tag;
  if (tag == Tags::topSide) {
    // A character that already rests at a side ignores further contacts with it, so the finish
    // runs once per arrival.
    if (!reachedSide) ReachTop(*this);
  } else if (tag == Tags::bottomSide) {
    if (!reachedSide) ReachBottom(*this);
  } else if (tag == Tags::spintop) {
    // canTouch is also checked for tops met as triggers, so a character that may not touch yet
    // passes through both kinds without clinging.
    if (canTouch) AttachToTop(other, true);
  } else if (tag == Tags::player) {
    Lose();
  } else if (tag == Tags::jelly) {
    TouchJelly(*this, other, collision);
  }
}

// Trigger overlaps by tag; each object carries one tag, so the first match is the only one.
void Player::OnTriggerEnter(Collider& other) {
  Object& o = other.GetObject();
  const std::string& tag = o.tag;
  if (tag == Tags::barrier) {
    EnterBarrier(*this, o);
  } else if (tag == Tags::enemy) {
    EnterEnemy(*this, o);
  } else if (tag == Tags::obstacle || tag == Tags::wallCollider) {
    Lose();  // the shield does not help here
  } else if (tag == Tags::direction || tag == Tags::teleporter) {
    EnterField(*this, o);
  } else if (tag == Tags::key) {
    EnterKey(*this, o);
  } else if (tag == Tags::keyP1 || tag == Tags::keyP2) {
    EnterOwnedKey(*this, o);
  } else if (tag == Tags::orbLight) {
    sounds.Play(SoundBank::Coin, 0.8f);
    if (auto* light = o.GetComponent<OrbLight>()) light->Destroy();
  } else if (tag == Tags::spintop) {
    // Tops met as triggers count only in co-op, where the hook is not in use, hence the false.
    if (GameSettings::coopMode && canTouch) AttachToTop(o, false);
  } else if (tag == Tags::increase) {
    EnterIncrease(*this);
  } else if (tag == Tags::grappleHook) {
    hook.TakeHookItem();
  } else if (tag == Tags::freeMovementArea) {
    EnterWater(*this, other);
  }
}

// Called by name after the delay set in EnterWater. By then the trail may have been removed, so it
// is looked up again.
void Player::StartBubble() {
  ParticleSystem* ps = TrailOf(bubblePS);
  if (!ps) return;
  ps->Play();
  ps->loop = true;
}

void Player::OnTriggerExit(Collider& other) {
  Object& o = other.GetObject();
  const std::string& tag = o.tag;
  if (tag == Tags::direction || tag == Tags::teleporter) {
    // Signs can overlap. Entering B before leaving A makes B the fieldObject, so leaving A must
    // not clear touchField while the character is still on B.
    if (fieldObject.Is(&o)) touchField = false;
  } else if (tag == Tags::barrier) {
    ExitBarrier(*this, o);
  } else if (tag == Tags::key) {
    // The first pass only arms the key; EnterKey takes it on the next one.
    if (auto* orb = o.GetComponent<Orb>(); orb && !orb->isActive) orb->IsActive();
  } else if (tag == Tags::keyP1 || tag == Tags::keyP2) {
    ExitKey(*this, o);
  } else if (tag == Tags::freeMovementArea) {
    ExitWater(*this);
  }
}

// Levels with water give the character its bubble trail, silent until it swims.
void Player::SetUpBubbles() {
  // Without water or a trail template bubblePS stays empty, and the water code skips the trail.
  if (bubbleObject.name.empty() || !SceneManager::Instance().FindWithTag(Tags::freeMovementArea)) return;
  Vec3 p = GetTransform().GetPosition();
  Object& trail = SceneLoader::Instantiate(bubbleObject.name, GetObject().GetScene(), p, 0.0f);
  auto* follow = trail.GetComponent<Trail>();
  if (!follow) follow = trail.AddComponent<Trail>();
  follow->player.Set(&GetObject());
  bubblePS = &trail;
}
