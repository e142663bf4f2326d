#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "state/GameSettings.h"

namespace {
void ResetPowerUps() {
  GameSettings::gameSpeed = 1.0f;
  GameSettings::shield = false;
  GameSettings::slowmo = false;
}
}  // namespace

void Player::Lose() {
  DropFollowedSign();
  PlaySound(Ouch, 0.9f);
  isDead = true;
  Invoke("RestartLevel", 0.6f);
  for (Collider* c : GetObject().GetComponents<Collider>()) c->enabled = false;
  isMoving = false;
  isFollowing = false;
  if (!GameSettings::coopMode && grapplingHook) ResetGrapplingHook();
}

void Player::RestartLevel() {
  SceneManager& sm = SceneManager::Instance();
  if (GameSettings::isEndless && GameSettings::hearts <= 0) {
    CancelInvoke();  // the run's end panel comes with the outcome
    return;
  }
  if (GameSettings::isEndless) GameSettings::hearts -= 1;
  sm.LoadScene(sm.ActiveName());
}

void Player::MultiplayerFinish() {
  if (player != 1 || isFinished || !finishPlayer) return;
  Object* other = SceneManager::Instance().Find("Player2");
  Player* p2 = other ? other->GetComponent<Player>() : nullptr;
  if (!p2 || !p2->finishPlayer) return;
  isFinished = true;
  for (ObjectLink* link : {&levelFinish, &finish, &finish2, &finishLine})
    if (Object* o = link->Get()) o->SetActive(true);
  CancelInvoke();
  Invoke("NextLevel", 2.0f);
}

// Advances by build order only until progress and scores are wired in.
void Player::NextLevel() {
  GameSettings::checkForInternetIngame = false;
  SceneManager& sm = SceneManager::Instance();
  int index = sm.ActiveBuildIndex();
  if (index < 0) {
    Log::Warning("NextLevel: scene \"" + sm.ActiveName() + "\" is not in the build list; staying");
    return;
  }
  ResetPowerUps();
  GameSettings::curLevel += 1;
  sm.LoadScene(index + 1);
}
