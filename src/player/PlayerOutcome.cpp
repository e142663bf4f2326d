#include "effects/DeathBurst.h"
#include "level/LevelOutcome.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/GameSettings.h"

// The character only tells the level's outcome what happened, after its own delays.

namespace {
// The puff in the character's colour (single player a deeper orange, which shows on
// the pale background), co-op bottom, co-op top.
Color DeathBurstColour(int role) {
  if (!GameSettings::coopMode) return {1.0f, 0.573f, 0.078f, 1.0f};
  return role == 1 ? Color{0.243f, 0.557f, 0.871f, 1.0f} : Color{0.941f, 0.376f, 0.365f, 1.0f};
}
}  // namespace

void Player::Lose() {
  DropFollowedSign();
  sounds.Play(SoundBank::Ouch, 0.9f);
  isDead = true;
  DeathBurst::Spawn(GetObject().GetScene(), GetTransform().GetPosition(), DeathBurstColour(player));
  Invoke("RestartLevel", 0.6f);
  for (Collider* c : GetObject().GetComponents<Collider>()) c->SetEnabled(false);
  isMoving = false;
  isFollowing = false;
  if (!GameSettings::coopMode && hook.grapplingHook) hook.ResetGrapplingHook();
}

void Player::RestartLevel() {
  if (LevelOutcome::Restart()) CancelInvoke();
}

void Player::MultiplayerFinish() {
  if (player != 1 || isFinished || !finishPlayer) return;
  Object* other = SceneManager::Instance().Find("Player2");
  Player* p2 = other ? other->GetComponent<Player>() : nullptr;
  if (!p2 || !p2->finishPlayer) return;
  isFinished = true;
  LevelOutcome::ShowCoopFinish();
  CancelInvoke();
  Invoke("NextLevel", 2.0f);
}

void Player::NextLevel() { LevelOutcome::Next(); }
