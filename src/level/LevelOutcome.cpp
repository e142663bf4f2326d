/*
 * Carries a level to its end: it hides the finish texts at set-up, shows them on a win and decides
 * what loads after a loss or a win. Restart and Next both check for a watched solution first, then
 * tell endless from normal play, working on shared state in GameSettings. SetUpPanels must run
 * before the Show methods, because it stores links that they follow.
 */
#include "level/LevelOutcome.h"

#include "audio/LevelAudio.h"
#include "level/RefreshLFinish.h"
#include "localisation/World.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/EndlessList.h"
#include "state/GameSettings.h"
#include "state/LevelScenes.h"
#include "state/LossStreak.h"
#include "state/Progress.h"
#include "state/SolutionWatch.h"

namespace {
constexpr int kLastLevelSP = 510;
constexpr int kLastLevelCP = 40;
constexpr int kMostHearts = 10;

// These settings outlast a scene, so they are cleared before the next level loads and when an
// endless run ends.
void ResetPowerUps() {
  GameSettings::gameSpeed = 1.0f;
  GameSettings::shield = false;
  GameSettings::slowmo = false;
}

void ShowOverlay(const ObjectLink& overlay) {
  Object* o = overlay.Get();
  if (!o) return;
  // The overlay is placed before it is switched on, so it does not first appear at its old
  // position.
  if (auto* refresh = o->GetComponent<RefreshLFinish>()) refresh->RefreshPosition();
  o->SetActive(true);
}

// Every reached achievement goes again after every level: the service keeps the best.
void ReportAchievements(int level) {
  // Level 37 reports 10, 20 and 30, as far as achievementCount reaches.
  for (int n = 10; n <= GameServiceIds::achievementCount * 10; n += 10)
    if (level >= n) GoogleManager::AddAchievement(GameServiceIds::Achievement(n), 100);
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

// A watched solution clears nothing: its finish hands over to the player.
std::string FinishCaption() {
  return SolutionWatch::Active() ? World::TextOr("TXT_YOURTURN", "Your turn!")
                                 : World::TextOr("TXT_CLEAR", "Level Clear!");
}

ObjectLink HiddenFinishText(std::string_view name) {
  Object* o = SceneManager::Instance().Find(name);
  if (!o) return ObjectLink();
  // The caption is filled in before the object is hidden, so showing it later needs no more work.
  if (auto* text = o->GetComponent<Text>()) text->text = FinishCaption();
  o->SetActive(false);
  return ObjectLink(o);
}

void NextEndlessLevel() {
  // A win gives back one heart up to the limit: 9 becomes 10, and 10 stays.
  if (GameSettings::hearts <= kMostHearts - 1) GameSettings::hearts += 1;
  GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_endless_mode(), GameSettings::curLevel);
  // curLevel counts on through the whole run and serves as the score, while endlessLevel is the
  // place in levelList and returns to 0 when the list is used up.
  GameSettings::curLevel += 1;
  GameSettings::endlessLevel += 1;
  std::vector<int>& list = GameSettings::levelList;
  // The size test covers a list shorter than EndlessList::length, where the index would run past
  // the end before reaching that length.
  if (GameSettings::endlessLevel >= EndlessList::length ||
      GameSettings::endlessLevel >= static_cast<int>(list.size())) {
    if (list.size() < static_cast<size_t>(EndlessList::length))
      Log::Warning("endless run without a full level list; drawing a new one");
    GameSettings::endlessLevel = 0;
    EndlessList::Refill(list, GameSettings::levelSP);
  }
  ResetPowerUps();
  LevelScenes::LoadLevelNumber(list[GameSettings::endlessLevel]);
}
}  // namespace

void LevelOutcome::SetUpPanels(bool coop) {
  finish = HiddenFinishText("FinishText");
  if (!coop) return;
  finish2 = HiddenFinishText("FinishText (1)");
  finishLine = SceneManager::Instance().Find("FinishLine");
  if (Object* line = finishLine.Get()) line->SetActive(false);
}

void LevelOutcome::ShowFinish() {
  ShowOverlay(levelFinish);
  Visibility::Show(finish, true);
}

void LevelOutcome::ShowCoopFinish() {
  for (ObjectLink* link : {&levelFinish, &finish, &finish2, &finishLine}) Visibility::Show(*link, true);
}

// Returns true only when an endless run is over and its result is on screen.
bool LevelOutcome::Restart() {
  if (SolutionWatch::Active()) {
    SolutionWatch::StopAndRestart();
    return false;
  }
  SceneManager& sm = SceneManager::Instance();
  if (!GameSettings::isEndless) LossStreak::Lost(sm.ActiveName());
  // The run ends on a loss with no hearts left, not on the loss that takes the last one: from 2
  // hearts, two losses reload the level and the third ends the run.
  if (!GameSettings::isEndless || GameSettings::hearts > 0) {
    if (GameSettings::isEndless) GameSettings::hearts -= 1;
    sm.LoadScene(sm.ActiveName());
    return false;
  }
  // The level just lost does not count, so losing at level 8 records 7.
  int result = GameSettings::curLevel - 1;
  Progress::OfferRecord(result);
  GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_endless_mode(), result);
  ResetPowerUps();
  // The finish text is used again here, its clear caption replaced by the result.
  if (Object* text = finish.Get())
    if (auto* label = text->GetComponent<Text>()) label->text = std::to_string(result) + " Level";
  ShowOverlay(levelFinish);
  Visibility::Show(finish, true);
  Visibility::Show(endlessMenu, true);
  return true;
}

void LevelOutcome::Next() {
  // A watched solution proves nothing of the player: back to the same level, nothing counted.
  if (SolutionWatch::Active()) {
    SolutionWatch::StopAndRestart();
    return;
  }
  LossStreak::Won();
  GameSettings::checkForInternetIngame = false;
  if (GameSettings::isEndless) {
    NextEndlessLevel();
    return;
  }
  bool coop = GameSettings::coopMode;
  // Taken before curLevel changes, since scores, unlocking and the test for the last level all
  // need the level just finished.
  int played = GameSettings::curLevel;
  if (coop) {
    GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_coop_progress(), played);
  } else {
    GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_singleplayer_progress(), played);
    ReportAchievements(played);
  }
  Progress::UnlockAfter(played, coop);
  int last = coop ? kLastLevelCP : kLastLevelSP;
  ResetPowerUps();
  // Finishing level 510 alone, or 40 in co-op, leads to the credits with curLevel at 511 or 41 and
  // loads no following level.
  if (played >= last) {
    LevelAudio::StopMusic();
    GameSettings::curLevel = last + 1;
    LevelScenes::LoadNamed(LevelScenes::credits);
    return;
  }
  // The number and the scene advance separately: the next scene is the one after the active scene
  // in the build list, so that list must hold the levels in playing order.
  GameSettings::curLevel += 1;
  LoadFollowingScene();
}
