/*
 * Checks a list of buttons that start scenes directly, from the reading of a scene name to the
 * load it causes. The name decides everything: a level name yields mode and number, which label
 * the button and set the game state before loading, while another name such as Demo is loaded with
 * the state left alone. The name tests call static functions; the others work on the loaded menu.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "audio/MusicPlay.h"
#include "menus/TemporaryLevelList.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"

TEST(TemporaryLevelList, ParseLevelReadsOnlyWellFormedLevelNames) {
  const struct {
    const char* name;
    bool isLevel;
    bool coop;
    int number;
  } cases[] = {
      {"Level001", true, false, 1},    {"Level510", true, false, 510}, {"LevelCoop040", true, true, 40},
      {"LevelCoop001", true, true, 1}, {"Demo", false, false, 0},      {"Level", false, false, 0},
      {"Level000", false, false, 0},   {"Level01a", false, false, 0},  {"LevelCoop", false, false, 0},
      {"MainMenu", false, false, 0},   {"Credits", false, false, 0},   {"Level-3", false, false, 0}};
  // A rejected name must come back with coop false and number 0, even "LevelCoop", whose prefix
  // fits but has no digits. Zero, a trailing letter and a minus sign are refused as well, so an
  // accepted number is at least 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryLevelList::LevelEntry e = TemporaryLevelList::ParseLevel(c.name);
    EXPECT_EQ(e.isLevel, c.isLevel);
    EXPECT_EQ(e.coop, c.coop);
    EXPECT_EQ(e.number, c.number);
  }
}

class TemporaryLevelListScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Bootstrap("MainMenu");
    Load("MainMenu");
    RunFrames(1);
  }
};

TEST_F(TemporaryLevelListScene, ListsTheExistingLevelScenesThenTheExtras) {
  auto* list = Find("TemporaryLevelList")->GetComponent<TemporaryLevelList>();
  std::vector<std::string> scenes = list->ListedScenes();
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "Demo");
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SceneLoader::FindSceneFile(name).has_value());
    // The button's object name is "btn" plus the scene name, so renaming either breaks these
    // paths.
    EXPECT_NE(FindPath("UI/LevelScroll/Content/btn" + name), nullptr);
  }
  EXPECT_EQ(FindPath("UI/LevelScroll/Content/btnDemo/txtLevel")->GetComponent<Text>()->text, "Demo");
  EXPECT_EQ(FindPath("UI/LevelScroll/Content/btnAGB"), nullptr);
}

TEST_F(TemporaryLevelListScene, LevelButtonsReadLevelOrCoOpAndTheNumber) {
  const struct {
    const char* scene;
    const char* label;
  } cases[] = {
      {"Level007", "Level 7"}, {"Level510", "Level 510"}, {"LevelCoop012", "Co-Op 12"}, {"Demo", "Demo"}};
  for (const auto& c : cases) EXPECT_EQ(TemporaryLevelList::Label(c.scene), c.label) << c.scene;
}

TEST_F(TemporaryLevelListScene, LevelButtonSetsTheSinglePlayerStateStopsTheMenuTrackAndLoads) {
  // The track has to be playing first, or finding it stopped later would prove nothing.
  ASSERT_TRUE(MusicPlay::Instance->menuSource->IsPlaying());
  GameSettings::coopMode = true;
  GameSettings::isEndless = true;
  TemporaryLevelList::StartScene("Level007");
  EXPECT_FALSE(GameSettings::coopMode);
  EXPECT_FALSE(GameSettings::isEndless);
  EXPECT_EQ(GameSettings::curLevel, 7);
  EXPECT_FALSE(MusicPlay::Instance->menuSource->IsPlaying());
  EXPECT_TRUE(SceneManager::Instance().HasPendingLoad());

  // The first load is still pending, so the menu scene is still there and a second start can be
  // tried at once. It must turn co-op on again after the first start turned it off.
  TemporaryLevelList::StartScene("LevelCoop012");
  EXPECT_TRUE(GameSettings::coopMode);
  EXPECT_EQ(GameSettings::curLevel, 12);
}

TEST_F(TemporaryLevelListScene, DemoButtonLoadsTheDemoWithTheStateUntouched) {
  GameSettings::curLevel = 3;
  FindPath("UI/LevelScroll/Content/btnDemo")->GetComponent<Button>()->Click();
  // The click only asks for the load; the scene changes when the next frame runs.
  RunFrames(1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "Demo");
  EXPECT_EQ(GameSettings::curLevel, 3);
  EXPECT_NE(Find("GameSettings"), nullptr);  // the persistent objects came along
  EXPECT_NE(Find("GameAudio"), nullptr);
}
