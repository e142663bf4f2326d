// The start screen as a first and a later start see it: the logo fade, the
// way to the terms or the main menu, and the services of every scene.
#include <gtest/gtest.h>

#include <fstream>

#include "../../scenes/SceneTestSupport.h"
#include "audio/ButtonClick.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/CharacterSkins.h"
#include "state/FrameTimeOverlay.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/ScreenshotKey.h"

// The game settings are partly static and outlive a scene, so tests that need a first start call
// ResetState before loading the start screen.
class StartScreenScene : public SceneTest {
 protected:
  // The process ends and the game starts again on the same data folder.
  void StartAgain() {
    // The scene's objects go before the static state and the store. Closing and reopening the
    // store makes the second start read its values from disk rather than from memory. A failed
    // ASSERT here leaves only this helper, not the calling test.
    SceneManager::Instance().Reset();
    GameSettings::ResetState();
    World::Reset();
    PreferenceStore::Instance().Close();
    ASSERT_TRUE(PreferenceStore::Instance().Open(Paths::DataDir()));
    Load("Startscreen");
  }
  // Usable only while a scene with UI/Logo is loaded, since neither the object nor its Image is
  // checked for null.
  float LogoAlpha() { return FindPath("UI/Logo")->GetComponent<Image>()->color.a; }
  const std::string& Active() { return SceneManager::Instance().ActiveName(); }
};

TEST_F(StartScreenScene, FirstStartGoesToTheTermsAndAfterAcceptingStraightToTheMainMenu) {
  GameSettings::ResetState();
  Load("Startscreen");
  ASSERT_NE(GameSettings::Instance, nullptr);
  EXPECT_EQ(Time::vSyncCount, 0);
  EXPECT_EQ(PreferenceStore::Instance().GetString(SaveKeys::saveDataExist), "Yes");  // a fresh set
  // The logo test below finds the next scene active by 3.2 s, so 3.3 s is just past the whole
  // fade.
  RunSeconds(3.3f);
  ASSERT_EQ(Active(), "AGB");
  FindPath("UI/Panel/AcceptButton")->GetComponent<Button>()->Click();
  RunFrames(1);
  EXPECT_EQ(Active(), "MainMenu");

  // The acceptance has to come back from the store: the terms are skipped although all memory was
  // reset.
  StartAgain();
  RunSeconds(3.3f);
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(StartScreenScene, LogoFadesInHoldsForTwoSecondsAndFadesOut) {
  GameSettings::ResetState();
  Load("Startscreen");
  EXPECT_EQ(LogoAlpha(), 0.0f);  // transparent white from creation on
  EXPECT_EQ(GameSettings::Instance->color, (Color{1, 1, 1, 0}));
  RunSeconds(0.25f);
  // A quarter of a second falls in the middle of the fade-in; the wide band avoids depending on
  // the exact alpha of one frame.
  EXPECT_GT(LogoAlpha(), 0.3f);
  EXPECT_LT(LogoAlpha(), 0.7f);
  RunSeconds(0.75f);  // 1.0 s
  EXPECT_EQ(LogoAlpha(), 1.0f);
  RunSeconds(1.5f);  // 2.5 s: still held
  EXPECT_EQ(LogoAlpha(), 1.0f);
  EXPECT_TRUE(GameSettings::Instance->showLogo);
  RunSeconds(0.3f);  // 2.8 s: fading out
  // The flag drops somewhere between 2.5 s and 2.8 s, together with the start of the fade-out. The
  // scene changes only later, by 3.2 s.
  EXPECT_FALSE(GameSettings::Instance->showLogo);
  EXPECT_LT(LogoAlpha(), 1.0f);
  EXPECT_EQ(Active(), "Startscreen");
  RunSeconds(0.4f);
  EXPECT_EQ(Active(), "AGB");
}

// The settings object outlives the start screen it fades; loading the start screen onto
// itself removes the logo it was fading.
TEST_F(StartScreenScene, StartScreenLoadedAgainFadesItsNewLogo) {
  GameSettings::ResetState();
  Load("Startscreen");
  RunSeconds(0.25f);
  Load("Startscreen");
  RunSeconds(0.25f);
  EXPECT_EQ(Active(), "Startscreen");
  // If the surviving settings object still held the removed logo, the new one would stay at its
  // initial alpha of 0.
  EXPECT_GT(LogoAlpha(), 0.3f);
  RunSeconds(3.0f);
  EXPECT_EQ(Active(), "AGB");
}

TEST_F(StartScreenScene, PersistentObjectsCarryTheirComponents) {
  GameSettings::ResetState();
  Load("Startscreen");
  Object* settings = Find("GameSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->Persistent());
  // These components sit on the persistent settings object, so they stay available in every later
  // scene along with it.
  EXPECT_NE(settings->GetComponent<ButtonClick>(), nullptr);
  EXPECT_NE(settings->GetComponent<CharacterSkins>(), nullptr);
  ASSERT_NE(Find("GameAudio"), nullptr);
  EXPECT_TRUE(Find("GameAudio")->Persistent());
}

TEST_F(StartScreenScene, BootstrappedSceneSkipsTheLogoButLoadsTheStore) {
  // The mark has to be there before loading: the first test shows a fresh set being written when
  // it is missing, and here 42 and 70 must count as saved values.
  PreferenceStore::Instance().SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  PreferenceStore::Instance().SetInt(SaveKeys::levelSP, 42);
  PreferenceStore::Instance().SetInt(SaveKeys::musicValue, 70);
  Bootstrap("MainMenu");
  Load("MainMenu");
  ASSERT_NE(GameSettings::Instance, nullptr);
  EXPECT_EQ(GameSettings::levelSP, 42);
  EXPECT_EQ(GameSettings::musicValue, 70.0f);
  EXPECT_FALSE(GameSettings::Instance->showLogo);
  // Longer than the complete logo run, so a fade started by mistake would have changed the scene
  // by now.
  RunSeconds(4.0f);
  EXPECT_EQ(Active(), "MainMenu");
}

TEST(ScreenshotKey, NextFileSkipsTakenNamesInTheDataFolder) {
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "tapway_shots";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(ScreenshotKey::NextFile(dir), dir / "Screenshot0.png");
  std::ofstream(dir / "Screenshot0.png") << "x";
  std::ofstream(dir / "Screenshot1.png") << "x";
  std::ofstream(dir / "Screenshot3.png") << "x";
  // With 0, 1 and 3 taken the answer is 2: the first gap is used, not the highest number plus one.
  EXPECT_EQ(ScreenshotKey::NextFile(dir), dir / "Screenshot2.png");
  std::filesystem::remove_all(dir);

  Paths::SetDataDir(dir);
  EXPECT_EQ(ScreenshotKey::Folder(), dir / "screenshots");
  std::filesystem::remove_all(dir);
}

class DrawnStartScreen : public StartScreenScene {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the flag is already set when SetUp
  // runs.
  DrawnStartScreen() { drawing = true; }
};

TEST_F(DrawnStartScreen, SpaceWritesTheNextScreenshotIntoTheDataFolder) {
  Bootstrap("Demo");
  Load("Demo");
  RunFrames(2);
  std::filesystem::create_directories(ScreenshotKey::Folder());
  std::ofstream(ScreenshotKey::Folder() / "Screenshot0.png") << "taken";
  std::ofstream(ScreenshotKey::Folder() / "Screenshot1.png") << "taken";
  InputEvent key = InputEvent::Make(InputEventKind::Key);
  key.key = KeyCode::Space;
  Input::Feed(key);
  // The key is only queued by Feed; the next frame handles it, and the file must be complete when
  // that frame ends.
  RunFrames(1);
  EXPECT_TRUE(std::filesystem::is_regular_file(ScreenshotKey::Folder() / "Screenshot2.png"));
  // More than 100 bytes rules out an empty file and one like the 5-byte "taken" placeholders.
  EXPECT_GT(std::filesystem::file_size(ScreenshotKey::Folder() / "Screenshot2.png"), 100u);
  EXPECT_FALSE(std::filesystem::exists("Screenshot0.png"));  // nothing where the program started
}

TEST_F(DrawnStartScreen, FrameTimeLabelSettlesAtSixteenPointSevenAtTheTopRight) {
  Bootstrap("Demo");
  Load("Demo");
  GameSettings::Instance->showFPS = true;
  // About 120 frames: smoothing that takes a tenth each time leaves 0.9^120, roughly 0.000003, of
  // the starting error, far below the one decimal shown.
  RunSeconds(2.0f);
  const auto& labels = Renderer::LastOverlay().Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
  EXPECT_EQ(labels[0].size, Screen::height * 2 / 100);
  EXPECT_EQ(labels[0].y, 0.0f);
  EXPECT_GT(labels[0].x, Screen::width / 2.0f);  // right-aligned
  EXPECT_EQ(labels[0].color, (Color{1, 1, 1, 1}));

  // The flag is looked at while running, so one frame is enough to remove the label.
  GameSettings::Instance->showFPS = false;
  RunFrames(1);
  EXPECT_TRUE(Renderer::LastOverlay().Labels().empty());
}

TEST(FrameTimeOverlay, FormatsMillisecondsToOneDecimalAndWholeFrames) {
  const struct {
    float deltaTime;
    const char* text;
  } cases[] = {{1.0f / 60.0f, "16.7 ms (60 fps)"}, {1.0f / 30.0f, "33.3 ms (30 fps)"},
               {0.02f, "20.0 ms (50 fps)"},        {1.0f / 120.0f, "8.3 ms (120 fps)"},
               {0.25f, "250.0 ms (4 fps)"},        {1.0f / 128.0f, "7.8 ms (128 fps)"}};
  for (const auto& c : cases) EXPECT_EQ(FrameTimeOverlay::Format(c.deltaTime), c.text) << c.deltaTime;
}

TEST(FrameTimeOverlay, SmoothingTakesATenthOfEachFrame) {
  // From 0 towards 0.1 s, a tenth of the difference is 0.01 s.
  EXPECT_FLOAT_EQ(FrameTimeOverlay::Smooth(0.0f, 0.1f), 0.01f);
  float smoothed = 0.0f;
  for (int i = 0; i < 300; ++i) smoothed = FrameTimeOverlay::Smooth(smoothed, 1.0f / 60.0f);
  EXPECT_EQ(FrameTimeOverlay::Format(smoothed), "16.7 ms (60 fps)");
  // Two percent of the screen height in whole numbers, rounded down: 1920 gives 38.4 and so 38,
  // 2340 gives 46.8 and so 46, and 49 gives 0.98 and so 0.
  EXPECT_EQ(FrameTimeOverlay::LabelHeight(1920), 38);
  EXPECT_EQ(FrameTimeOverlay::LabelHeight(2340), 46);
  EXPECT_EQ(FrameTimeOverlay::LabelHeight(49), 0);
}
