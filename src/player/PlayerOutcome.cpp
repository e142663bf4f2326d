#include "interface/EndlessList.h"
#include "interface/LevelAudio.h"
#include "interface/LevelScenes.h"
#include "level/RefreshLFinish.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

namespace {
constexpr int kLastLevelSP = 510;
constexpr int kLastLevelCP = 40;
constexpr int kMostHearts = 10;
constexpr int kLevelIndexOffset = 3;  // single-player level n sits at build index n + 3

void ResetPowerUps() {
  GameSettings::gameSpeed = 1.0f;
  GameSettings::shield = false;
  GameSettings::slowmo = false;
}

void Show(const ObjectLink& link) {
  if (Object* o = link.Get()) o->SetActive(true);
}

// Every reached achievement goes again after every level: the service keeps the best.
void ReportAchievements(int level) {
  for (int n = 10; n <= GameServiceIds::achievementCount * 10; n += 10)
    if (level >= n) GoogleManager::AddAchievement(GameServiceIds::Achievement(n), 100);
}

void AdvanceCounter(int& counter, const char* key) {
  if (GameSettings::curLevel < counter) return;  // a replay unlocks nothing
  counter += 1;
  PreferenceStore::Instance().SetInt(key, counter);
}

void LoadFollowingScene() {
  SceneManager& sm = SceneManager::Instance();
  int index = sm.ActiveBuildIndex();
  if (index < 0) {
    Log::Warning("scene \"" + sm.ActiveName() + "\" is not in the build list; back to the main menu");
    sm.LoadScene(LevelScenes::mainMenu);
    return;
  }
  LevelScenes::LoadBuildIndex(index + 1);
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
  if (!GameSettings::isEndless || GameSettings::hearts > 0) {
    if (GameSettings::isEndless) GameSettings::hearts -= 1;
    sm.LoadScene(sm.ActiveName());
    return;
  }
  // The last heart is gone: the run ends here and its end panel opens.
  int result = GameSettings::curLevel - 1;
  if (GameSettings::record < result) {
    GameSettings::record = result;
    PreferenceStore::Instance().SetInt(SaveKeys::record, result);
  }
  GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_endless_mode(), result);
  ResetPowerUps();
  if (Object* text = finish.Get())
    if (auto* label = text->GetComponent<Text>()) label->text = std::to_string(result) + " Level";
  if (Object* overlay = levelFinish.Get()) {
    if (auto* refresh = overlay->GetComponent<RefreshLFinish>()) refresh->RefreshPosition();
    overlay->SetActive(true);
  }
  Show(finish);
  Show(endlessMenu);
  CancelInvoke();
}

void Player::MultiplayerFinish() {
  if (player != 1 || isFinished || !finishPlayer) return;
  Object* other = SceneManager::Instance().Find("Player2");
  Player* p2 = other ? other->GetComponent<Player>() : nullptr;
  if (!p2 || !p2->finishPlayer) return;
  isFinished = true;
  for (ObjectLink* link : {&levelFinish, &finish, &finish2, &finishLine}) Show(*link);
  CancelInvoke();
  Invoke("NextLevel", 2.0f);
}

void Player::NextLevel() {
  GameSettings::checkForInternetIngame = false;
  if (GameSettings::isEndless) {
    if (GameSettings::hearts <= kMostHearts - 1) GameSettings::hearts += 1;
    GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_endless_mode(), GameSettings::curLevel);
    GameSettings::curLevel += 1;
    GameSettings::endlessLevel += 1;
    std::vector<int>& list = GameSettings::levelList;
    if (GameSettings::endlessLevel >= EndlessList::length ||
        GameSettings::endlessLevel >= static_cast<int>(list.size())) {
      if (list.size() < static_cast<size_t>(EndlessList::length))
        Log::Warning("endless run without a full level list; drawing a new one");
      GameSettings::endlessLevel = 0;
      EndlessList::Refill(list, GameSettings::levelSP);
    }
    ResetPowerUps();
    LevelScenes::LoadBuildIndex(list[GameSettings::endlessLevel] + kLevelIndexOffset);
    return;
  }
  bool coop = GameSettings::coopMode;
  if (coop) {
    GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_coop_progress(), GameSettings::curLevel);
    AdvanceCounter(GameSettings::levelCP, SaveKeys::levelCP);
  } else {
    GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_singleplayer_progress(),
                                         GameSettings::curLevel);
    ReportAchievements(GameSettings::curLevel);
    AdvanceCounter(GameSettings::levelSP, SaveKeys::levelSP);
  }
  int last = coop ? kLastLevelCP : kLastLevelSP;
  ResetPowerUps();
  if (GameSettings::curLevel >= last) {
    LevelAudio::StopMusic();
    GameSettings::curLevel = last + 1;
    LevelScenes::LoadNamed(LevelScenes::credits);
    return;
  }
  GameSettings::curLevel += 1;
  LoadFollowingScene();
}
