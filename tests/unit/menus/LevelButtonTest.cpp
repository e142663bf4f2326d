/*
 * Clicks a level button and checks both outcomes: an existing scene stops the menu music, sets the
 * current level and loads in the next frame, while a missing one changes nothing and logs one
 * line.
 */
#include "LevelSelectSupport.h"
#include "audio/MusicPlay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace {
int LinesWith(std::string_view fragment) {
  int n = 0;
  for (const std::string& line : Log::Lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}
}  // namespace

class LevelButtonScene : public LevelSelectScene {};

TEST_F(LevelButtonScene, LevelWithoutItsSceneStaysInTheMenuWithOneLogLine) {
  OpenMenu();
  OpenSingle(1);
  // The first button would set level 1, so a 7 that survives the click shows that the failed start
  // left the current level alone.
  GameSettings::curLevel = 7;
  Data(0).level = "LevelNotBuilt";  // the campaign's levels are in the content now
  // Cleared after the set-up, so the count covers only what the click logs.
  Log::Clear();
  LevelButtonObject(0).GetComponent<Button>()->Click();
  RunFrames(2);
  EXPECT_EQ(LinesWith("LevelNotBuilt"), 1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "MainMenu");
  EXPECT_EQ(GameSettings::curLevel, 7);
  EXPECT_TRUE(MusicPlay::Instance->menuSource->IsPlaying()) << "the menu music goes on";
}

TEST_F(LevelButtonScene, ExistingSceneStopsTheMusicSetsTheLevelAndLoadsIt) {
  OpenMenu();
  OpenSingle(1);
  LevelButton& button = Data(0);
  button.level = "Demo";  // no campaign level is in the content yet
  button.GetObject().GetComponent<Button>()->Click();
  EXPECT_EQ(GameSettings::curLevel, 1);
  EXPECT_FALSE(MusicPlay::Instance->menuSource->IsPlaying());
  RunFrames(1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "Demo");
}

TEST_F(LevelButtonScene, StartsWithoutTheMusicObject) {
  OpenMenu();
  OpenSingle(1);
  Find("GameAudio")->SetActive(false);
  MusicPlay* music = MusicPlay::Instance;
  // Restored right after the call, because the pointer is shared by whatever runs later.
  MusicPlay::Instance = nullptr;
  Data(0).level = "Demo";
  Data(0).StartLevel();
  MusicPlay::Instance = music;
  EXPECT_EQ(GameSettings::curLevel, 1);
  EXPECT_TRUE(SceneManager::Instance().HasPendingLoad());
}
