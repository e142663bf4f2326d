/*
 * Holds the game state shared by all scenes, with its values at process start, and can put them
 * back. ResetState repeats those values by hand, so a new field or a changed default has to be
 * entered in both places. It also resets the solution watch and the loss streak, which live
 * outside this class.
 */
#include "state/GameSettings.h"
#include "state/LossStreak.h"
#include "state/SolutionWatch.h"

GameSettings* GameSettings::Instance = nullptr;
bool GameSettings::coopMode = true;
// Stands until Load finds a stored language from 1 to 5 or Save takes the system's.
Language GameSettings::language = Language::German;
int GameSettings::levelSP = 1;
int GameSettings::levelCP = 1;
int GameSettings::curLevel = 1;
int GameSettings::curChar = 0;
int GameSettings::curChar1 = 0;
int GameSettings::curChar2 = 0;
int GameSettings::coins = 0;
int GameSettings::hearts = 5;
int GameSettings::record = 0;
GameSettings::Direction GameSettings::gameDirection = GameSettings::Direction::Up;
// Applies until the stores are read; a fresh installation gets 50 for both volumes from Save.
float GameSettings::musicValue = 100.0f;
float GameSettings::sfxValue = 100.0f;
float GameSettings::gameSpeed = 1.0f;
bool GameSettings::shadow = true;
bool GameSettings::music = true;
bool GameSettings::sfx = true;
bool GameSettings::shield = false;
bool GameSettings::slowmo = false;
bool GameSettings::canDetectTouch = true;
bool GameSettings::dailyReward = true;
bool GameSettings::isEndless = false;
bool GameSettings::checkForInternetIngame = true;
int GameSettings::leaderboardType = 0;
int GameSettings::endlessLevel = 0;
std::vector<int> GameSettings::levelList;
std::string GameSettings::testText;
std::array<bool, 5> GameSettings::characterSkin = {true, true, true, true, true};
std::vector<std::string> GameSettings::userNames;

void GameSettings::ResetState() {
  SolutionWatch::End();
  LossStreak::Reset();
  // Clears only the pointer; the object itself is not destroyed and its fade fields stay as they
  // are.
  Instance = nullptr;
  coopMode = true;
  language = Language::German;
  levelSP = levelCP = curLevel = 1;
  curChar = curChar1 = curChar2 = 0;
  coins = 0;
  hearts = 5;
  record = 0;
  gameDirection = Direction::Up;
  musicValue = sfxValue = 100.0f;
  gameSpeed = 1.0f;
  shadow = music = sfx = true;
  shield = slowmo = false;
  canDetectTouch = true;
  dailyReward = true;
  isEndless = false;
  checkForInternetIngame = true;
  leaderboardType = endlessLevel = 0;
  levelList.clear();
  testText.clear();
  characterSkin = {true, true, true, true, true};
  // Leaves no entries at all, so the five names exist again only after another Awake.
  userNames.clear();
}
