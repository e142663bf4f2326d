#include "level/LevelOutcome.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/GameSettings.h"

// The character only tells the level's outcome what happened, after its own delays.

void Player::Lose() {
  DropFollowedSign();
  sounds.Play(SoundBank::Ouch, 0.9f);
  isDead = true;
  Invoke("RestartLevel", 0.6f);
  for (Collider* c : GetObject().GetComponents<Collider>()) c->enabled = false;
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
