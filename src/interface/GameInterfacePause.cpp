/*
 * Opens and closes the pause overlay and handles the ways out of a level: resume, restart, main
 * menu and exit. Pausing sets the shared paused flag and stops game time together, and resuming
 * undoes both. From then on Update calls PausedStep, which refreshes icons, texts and read-outs on
 * each paused frame. Handlers that leave the level put the time scale back to 1 first, because it
 * would otherwise carry over into the next scene.
 */
#include "audio/LevelAudio.h"
#include "interface/GameInterface.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/EndlessList.h"
#include "state/GameSettings.h"
#include "state/LevelScenes.h"

namespace {
constexpr int kRestartTopBand = 390;  // a run restarted from the end panel draws no higher

bool BackOrMenuKey() { return Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Menu); }
}  // namespace

void GameInterface::PauseKeys() {
  // Losing the window (a call, another app) pauses like the button does.
  if (BackOrMenuKey() || !Application::HasFocus()) TaskOnClickMenu();
}

void GameInterface::TaskOnClickMenu() {
  // Losing focus calls this as well as the button and keys; the check keeps a second call from
  // repeating the click sound.
  if (LevelPause::paused) return;
  LevelAudio::Click();
  LevelPause::paused = true;
  Time::timeScale = 0.0f;
  Visibility::Show(pauseMenu, true);
  Visibility::Show(tutorial, false);
}

void GameInterface::TaskOnClickContinue() {
  if (!LevelPause::paused) return;
  // Read-outs opened from the settings row are closed before the overlay goes, so that none is
  // left over the running level.
  HideAllReadouts();
  LevelAudio::Click();
  Time::timeScale = 1.0f;
  LevelPause::paused = false;
  Visibility::Show(pauseMenu, false);
  Visibility::Show(tutorial, true);
}

void GameInterface::HideAllReadouts() {
  runTimer = false;
  timer = 0.0f;
  VanishFPS();
  ShowMusic();
  ShowSFX();
}

void GameInterface::PausedStep() {
  SFXIcon();
  MusicIcon();
  // The key that opened the overlay also closes it. The remaining steps still run once in that
  // frame.
  if (BackOrMenuKey()) TaskOnClickContinue();
  SettingsRowStep();
  PauseTexts();
  ReadoutTimer();
}

void GameInterface::PauseTexts() {
  SetText(0, "TXT_PAUSED", "- Paused -");
  SetText(1, "TXT_CONTINUE", "Resume");
  SetText(2, "TXT_MAINMENU", "Main Menu");
  SetText(3, "TXT_EXIT", "Exit");
  std::string fps = std::to_string(Time::targetFrameRate);
  // Co-op has no restart text, so from entry 4 on its list is one shorter: question, yes, no and
  // frame rate sit at 4 to 7 there and at 5 to 8 in single-player.
  if (GameSettings::coopMode) {
    SetText(4, "TXT_REQUEST3", "Are you sure you want to exit the game?");
    SetText(5, "TXT_YES", "Yes");
    SetText(6, "TXT_NO", "No");
    if (Text* t = TextAt(text, 7)) t->text = fps;
    return;
  }
  SetText(4, "TXT_RESTART", "Restart");
  SetText(5, "TXT_REQUEST3", "Are you sure you want to exit the game?");
  SetText(6, "TXT_YES", "Yes");
  SetText(7, "TXT_NO", "No");
  if (Text* t = TextAt(text, 8)) t->text = fps;
  if (!GameSettings::isEndless) return;
  SetText(9, "TXT_RESTART", "Restart");
  SetText(10, "TXT_MAINMENU", "Main Menu");
}

void GameInterface::TaskOnClickRestart() {
  // An endless restart does not repeat the current level: it draws a new level list and resets
  // hearts, level number and list position to the start of a run.
  if (GameSettings::isEndless) {
    LevelAudio::Click();
    GameSettings::coopMode = false;
    GameSettings::isEndless = true;
    GameSettings::hearts = 4;
    GameSettings::curLevel = 1;
    GameSettings::endlessLevel = 0;
    // The first entry is read straight away for the log and the load, so the new list must hold at
    // least one level.
    GameSettings::levelList = EndlessList::NewRun(GameSettings::levelSP, kRestartTopBand);
    Log::Info("Level: " + std::to_string(GameSettings::levelList[0]));
    Time::timeScale = 1.0f;
    LevelScenes::LoadLevelNumber(GameSettings::levelList[0]);
    return;
  }
  runTimer = false;
  timer = 0.0f;
  VanishFPS();
  // Restart is pressed with the time scale at 0; without this the reloaded level would stand
  // still.
  Time::timeScale = 1.0f;
  LevelAudio::Click();
  // The power-ups bought for this level hold through the retry.
  SceneManager::Instance().LoadScene(SceneManager::Instance().ActiveName());
}

// Unlike a restart, leaving for the menu gives up the shield, the slow motion and its pace.
void GameInterface::TaskOnClickMainMenu() {
  GameSettings::gameSpeed = 1.0f;
  GameSettings::shield = false;
  GameSettings::slowmo = false;
  Time::timeScale = 1.0f;
  VanishFPS();
  runTimer = false;
  timer = 0.0f;
  LevelAudio::Click();
  LevelAudio::StopMusic();
  LevelScenes::LoadNamed(LevelScenes::mainMenu);
}

// Only opens the question; the application quits in TaskOnClickYesExit.
void GameInterface::TaskOnClickExit() {
  LevelAudio::Click();
  VanishFPS();
  Visibility::Show(requestExitWindow, true);
}

void GameInterface::TaskOnClickYesExit() { Application::Quit(); }
void GameInterface::TaskOnClickNoExit() { Visibility::Show(requestExitWindow, false); }

void GameInterface::TaskOnClickLeaderboards() {
  VanishFPS();
  // Endless is tested before co-op, so it decides when both flags are set.
  const std::string& id = GameSettings::isEndless  ? GameServiceIds::leaderboard_endless_mode()
                          : GameSettings::coopMode ? GameServiceIds::leaderboard_coop_progress()
                                                   : GameServiceIds::leaderboard_singleplayer_progress();
  GoogleManager::ShowLeaderboard(id);
}

// Hides the restart button and centres the main menu button vertically between its neighbours:
// with resume at 200 and exit at -100 it goes to 50. Nothing is moved unless all three rects
// exist.
void GameInterface::EndlessLayout() {
  if (Button* b = restartButton.get()) b->GetObject().SetActive(false);
  UIRect* menu = mainmenuButton ? mainmenuButton->GetComponent<UIRect>() : nullptr;
  UIRect* resume = continueButton ? continueButton->GetComponent<UIRect>() : nullptr;
  UIRect* exit = exitButton ? exitButton->GetComponent<UIRect>() : nullptr;
  if (!menu || !resume || !exit) return;
  menu->anchoredPosition = {0.0f, (resume->anchoredPosition.y + exit->anchoredPosition.y) / 2.0f};
}
