/*
 * Checks the game's static settings through their whole life: the values at process start, the
 * first save, loading on later starts, and the frame rate and language derived from them.
 * StartGame builds the scene that holds the GameSettings object, which on the start screen either
 * writes a first set or loads the stored one, depending on the saveDataExist marker. Restart
 * followed by StartGame stands for the next run on the same store. Tests that load their own
 * values must therefore write them, marker included, before StartGame, or call Load themselves
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "StateTestSupport.h"
#include "localisation/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

using GameSettingsTest = StateTest;

TEST(GameSettings, ResetStateGivesTheValuesOfProcessStart) {
  GameSettings::language = Language::Italian;
  // These fields are moved off their defaults first, so the checks below fail if the reset skips
  // one. The hearts, the level list and Instance are checked without having been changed here.
  GameSettings::levelSP = GameSettings::levelCP = 40;
  GameSettings::coopMode = false;
  GameSettings::musicValue = GameSettings::sfxValue = 10.0f;
  GameSettings::characterSkin[2] = false;
  GameSettings::gameDirection = GameSettings::Direction::Left;
  GameSettings::ResetState();

  EXPECT_EQ(GameSettings::language, Language::German);
  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_EQ(GameSettings::levelCP, 1);
  EXPECT_TRUE(GameSettings::coopMode);
  EXPECT_EQ(GameSettings::musicValue, 100.0f);
  EXPECT_EQ(GameSettings::sfxValue, 100.0f);
  EXPECT_EQ(GameSettings::hearts, 5);
  EXPECT_EQ(GameSettings::gameDirection, GameSettings::Direction::Up);
  for (bool available : GameSettings::characterSkin) EXPECT_TRUE(available);
  EXPECT_TRUE(GameSettings::levelList.empty());
  EXPECT_EQ(GameSettings::Instance, nullptr);
}

TEST_F(GameSettingsTest, FirstStartOnPortugueseDeviceWritesEnglishDefaults) {
  // Portuguese is not among the game's languages, so the first start falls back to English.
  Application::SetSystemLanguageOverride("Portuguese");
  StartGame();

  EXPECT_EQ(GameSettings::language, Language::English);
  EXPECT_EQ(GameSettings::musicValue, 50.0f);
  EXPECT_EQ(GameSettings::sfxValue, 50.0f);
  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_EQ(GameSettings::levelCP, 1);
  EXPECT_TRUE(GameSettings::dailyReward);
  EXPECT_TRUE(Log::Contains("Gespeichert!"));
  EXPECT_EQ(Store().GetString(SaveKeys::saveDataExist), "Yes");
  EXPECT_EQ(Store().GetInt(SaveKeys::framerate), 60);
  // The stored number is the enum value plus one, so English, value 0, is saved as 1. A missing
  // key reads as 0 and so cannot be mistaken for a language.
  EXPECT_EQ(Store().GetInt(SaveKeys::language), 1);
  EXPECT_EQ(Store().GetInt(SaveKeys::sfxValue), 50);
  EXPECT_EQ(Store().GetInt(SaveKeys::levelSP), 1);
  EXPECT_TRUE(Store().GetBool(SaveKeys::dailyLimit));

  // The next run loads that set and writes nothing fresh.
  Restart();
  StartGame();
  EXPECT_EQ(GameSettings::language, Language::English);
  EXPECT_EQ(GameSettings::musicValue, 50.0f);
  EXPECT_TRUE(GameSettings::dailyReward);
  EXPECT_FALSE(Log::Contains("Gespeichert!"));
}

// A first save cut short leaves part of the set but no marker: the next start writes it all again.
TEST_F(GameSettingsTest, FirstSaveCutShortIsWrittenAgainOnTheNextStart) {
  Store().SetInt(SaveKeys::sfx, 1);
  Store().SetInt(SaveKeys::music, 1);
  Store().SetInt(SaveKeys::sfxValue, 50);
  Restart();
  StartGame();
  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_EQ(GameSettings::musicValue, 50.0f);
  EXPECT_TRUE(Log::Contains("Gespeichert!"));
  EXPECT_EQ(Store().GetInt(SaveKeys::levelSP), 1);
  EXPECT_EQ(Store().GetString(SaveKeys::saveDataExist), "Yes");
}

TEST_F(GameSettingsTest, FreshLanguageFollowsTheDevice) {
  const std::pair<const char*, Language> cases[] = {
      {"German", Language::German},   {"English", Language::English}, {"French", Language::French},
      {"Spanish", Language::Spanish}, {"Italian", Language::Italian}, {"Dutch", Language::English},
  };
  for (const auto& [device, expected] : cases) {
    SCOPED_TRACE(device);
    // Each pass has to be a first start of its own, so the store, the registered instance and the
    // scenes are all cleared. Spanish is set beforehand so that a start which ignores the device
    // shows up in the other cases.
    Store().DeleteAll();
    Application::SetSystemLanguageOverride(device);
    GameSettings::language = Language::Spanish;
    GameSettings::Instance = nullptr;
    SceneManager::Instance().Reset();
    StartGame();
    EXPECT_EQ(GameSettings::language, expected);
    EXPECT_EQ(Store().GetInt(SaveKeys::language), static_cast<int>(expected) + 1);
  }
}

TEST_F(GameSettingsTest, CreationRegistersAndSurvivesSceneChanges) {
  StartGame();
  GameSettings* settings = GameSettings::Instance;
  EXPECT_TRUE(settings->GetObject().Persistent());
  EXPECT_EQ(GameSettings::userNames.size(), 5u);
  EXPECT_EQ(Time::vSyncCount, 0);
  EXPECT_EQ(settings->color, (Color{1, 1, 1, 0}));
  EXPECT_TRUE(settings->showLogo);

  settings->VanishLogo();
  EXPECT_FALSE(settings->showLogo);
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Level001"));
  // The same address proves that the object itself crossed into the new scene and was not replaced
  // by another of that name.
  EXPECT_EQ(SceneManager::Instance().Find("GameSettings"), &settings->GetObject());
}

TEST_F(GameSettingsTest, CreationOutsideTheStartScreenLeavesTheStoreAlone) {
  StartGame("Level001");
  // The missing marker shows that no first save took place, and the language stays at the German
  // of process start instead of following the device.
  EXPECT_FALSE(Store().HasKey(SaveKeys::saveDataExist));
  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_EQ(GameSettings::language, Language::German);
  EXPECT_EQ(Time::targetFrameRate, 60);  // the frame-rate set-up runs in every scene
}

TEST_F(GameSettingsTest, LoadKeepsTheLanguageForForeignValues) {
  const std::pair<int, Language> cases[] = {
      {0, Language::French}, {6, Language::French},  {-1, Language::French},
      {2, Language::German}, {5, Language::Italian},
  };
  Store().SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  StartGame();
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    Store().SetInt(SaveKeys::language, stored);
    // Set again in each pass, because a valid number in an earlier pass would leave its own
    // language behind. French is stored as 3, which no case uses, so it can only remain if Load
    // left it alone. Valid numbers run from 1 to 5.
    GameSettings::language = Language::French;
    GameSettings::Instance->Load();
    EXPECT_EQ(GameSettings::language, expected);
  }
}

// Every key that Load reads, each with a value of its own, read back into the game state.
TEST_F(GameSettingsTest, LoadReadsEveryStoredValueBackTheRecordIncluded) {
  // The keys are spelled out here instead of taken from SaveKeys, so a changed key text fails this
  // test; with it, sets already stored on devices would no longer be read.
  Store().SetString("SaveDataExist?", "Yes");
  Store().SetInt("Player", 3);
  Store().SetInt("Player1", 4);
  Store().SetInt("Player2", 5);
  Store().SetInt("SP", 37);
  Store().SetInt("CP", 6);
  Store().SetInt("Coins", 1234);
  Store().SetBool("DailyLimit", true);
  Store().SetInt("LeaderboardType", 2);
  Store().SetInt("SFX", 0);
  Store().SetInt("Music", 1);
  Store().SetInt("Language", 4);
  Store().SetInt("SFXValue", 30);
  Store().SetInt("MusicValue", 70);
  Store().SetInt("Record", 17);
  StartGame();
  EXPECT_EQ(GameSettings::curChar, 3);
  EXPECT_EQ(GameSettings::curChar1, 4);
  EXPECT_EQ(GameSettings::curChar2, 5);
  EXPECT_EQ(GameSettings::levelSP, 37);
  EXPECT_EQ(GameSettings::levelCP, 6);
  EXPECT_EQ(GameSettings::coins, 1234);
  EXPECT_TRUE(GameSettings::dailyReward);
  EXPECT_EQ(GameSettings::leaderboardType, 2);
  EXPECT_FALSE(GameSettings::sfx);
  EXPECT_TRUE(GameSettings::music);
  EXPECT_EQ(GameSettings::language, Language::Spanish);
  EXPECT_EQ(GameSettings::sfxValue, 30.0f);
  EXPECT_EQ(GameSettings::musicValue, 70.0f);
  EXPECT_EQ(GameSettings::record, 17);
}

TEST_F(GameSettingsTest, LoadReadsMissingKeysAsZeroAndFalse) {
  Store().SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  Store().SetInt(SaveKeys::levelSP, 12);
  Store().SetInt(SaveKeys::sfx, 7);  // any non-zero number is on
  StartGame();
  EXPECT_EQ(GameSettings::levelSP, 12);
  EXPECT_TRUE(GameSettings::sfx);
  // Load overwrites the default of 1 with the 0 of the missing key. The language is the exception,
  // as 0 lies outside its range and leaves German in place.
  EXPECT_EQ(GameSettings::levelCP, 0);
  EXPECT_EQ(GameSettings::musicValue, 0.0f);
  EXPECT_FALSE(GameSettings::music);
  EXPECT_FALSE(GameSettings::dailyReward);
  EXPECT_EQ(GameSettings::language, Language::German);
}

// A display rate, the rate found in the store, and the target that LoadRefreshRate must derive
// from the two.
struct FrameRateCase {
  double displayHz;
  int savedFps;
  int expectedTarget;
};

TEST_F(GameSettingsTest, LoadRefreshRateAllowsFullHalfAndThirdRateAbove24) {
  // A saved rate counts only if it is the full, half or third display rate and above 24; otherwise
  // the full rate is used. So 75 Hz with 25 gives 25, while 60 with 20 and 72 with 24 are thirds
  // that are too low, and 45 is no such part of 60. At 59.94 Hz the parts are cut to whole
  // numbers: 59 and 29.
  const FrameRateCase cases[] = {
      {60, 30, 30}, {60, 20, 60},    {60, 45, 60},    {60, 120, 60}, {60, 60, 60},
      {72, 24, 72}, {75, 25, 25},    {144, 48, 48},   {144, 72, 72}, {120, 40, 40},
      {60, 0, 60},  {59.94, 60, 59}, {59.94, 29, 29}, {90, 30, 30},
  };
  StartGame();
  for (const FrameRateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.displayHz) + " Hz, saved " + std::to_string(c.savedFps));
    Application::SetRefreshRateOverride(c.displayHz);
    Store().SetInt(SaveKeys::framerate, c.savedFps);
    GameSettings::Instance->LoadRefreshRate();
    EXPECT_EQ(Time::targetFrameRate, c.expectedTarget);
  }
}

TEST_F(GameSettingsTest, FractionalDisplayRateIsTruncatedForTheTargetAndRoundedWhenSaved) {
  Application::SetRefreshRateOverride(60000.0 / 1001.0);  // 59.94 Hz
  StartGame();
  EXPECT_EQ(Time::targetFrameRate, 59);
  // 59.94 is cut to 59 for the target, which stays below the display's rate, but is rounded to 60
  // for the store.
  EXPECT_EQ(Store().GetInt(SaveKeys::framerate), 60);

  // The first frame reads the saved 60 back, which the display cannot reach.
  Time::Advance(1.0f / 60.0f);
  // Runs the Start step, which reads the saved rate. As 60 matches neither 59 nor its half or
  // third, the target falls back to the full 59.
  SceneManager::Instance().RunStarts();
  EXPECT_EQ(Time::targetFrameRate, 59);
}

TEST_F(GameSettingsTest, StartWithAnExistingSetAndNoFramerateWritesTheDisplayRate) {
  StartGame();
  // A stored 0 counts as no frame rate, so the next start writes the display's 75 although the
  // rest of the set exists.
  Store().SetInt(SaveKeys::framerate, 0);
  Restart();
  Application::SetRefreshRateOverride(75.0);
  StartGame();
  EXPECT_EQ(Store().GetInt(SaveKeys::framerate), 75);
  EXPECT_EQ(Time::targetFrameRate, 75);

  // 25 is a third of 75 and above 24, so this start must keep it in the store as well as use it.
  Store().SetInt(SaveKeys::framerate, 25);
  Restart();
  StartGame();
  EXPECT_EQ(Store().GetInt(SaveKeys::framerate), 25);
  EXPECT_EQ(Time::targetFrameRate, 25);
}

TEST_F(GameSettingsTest, AddAudioSetsUpASilentSource) {
  Object& target = SceneManager::Instance().Active().CreateObject("Speaker");
  // After the clip name come loop, playOnAwake, volume and minDistance. Both switches are of the
  // same type, so they get different values here to expose a swap.
  AudioSource* source = GameSettings::AddAudio(target, "swish", true, false, 0.0f, 3.0f);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(target.GetComponent<AudioSource>(), source);
  EXPECT_EQ(source->clip.name, "swish");
  EXPECT_TRUE(source->loop);
  EXPECT_FALSE(source->playOnAwake);
  EXPECT_EQ(source->volume, 0.0f);
  EXPECT_EQ(source->minDistance, 3.0f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(GameSettingsTest, TextLookupFollowsTheLoadedLanguageAndChangeLanguage) {
  Store().SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  Store().SetInt(SaveKeys::language, 5);
  StartGame();
  // After the reset, the lookup has to take its language from GameSettings, where the stored 5 has
  // become Italian.
  World::Reset();
  EXPECT_EQ(World::Localisation().GetLanguage(), Language::Italian);

  GameSettings::ChangeLanguage(Language::Spanish);
  EXPECT_EQ(World::Localisation().GetLanguage(), Language::Spanish);
  EXPECT_EQ(GameSettings::language, Language::Italian);  // the buttons set and save it themselves
}

namespace {
// Notes whether Awake was called, which is all the test below needs to know about the later
// object.
struct WokenProbe : Component {
  bool woken = false;
  void Awake() override { woken = true; }
};
}  // namespace

// The settings object leaves the scene for the persistent set while the scene is
// still waking its objects; the object built after it must wake all the same.
TEST_F(GameSettingsTest, ObjectsAfterTheSettingsObjectStillWake) {
  // Filled in by the builder while StartGame runs, so it stays null if the scene was never built;
  // hence the assertion before it is used.
  WokenProbe* probe = nullptr;
  SceneManager::Instance().SetBuilder([&probe](const std::string&, Scene& scene) {
    Object& settings = scene.CreateObject("GameSettings");
    settings.BeginBuilding();
    settings.AddComponent<GameSettings>();
    // Has to be created after the settings object: only an object that follows it can be skipped
    // when that one leaves the list being woken.
    Object& logo = scene.CreateObject("Logo");
    logo.BeginBuilding();
    probe = logo.AddComponent<WokenProbe>();
    return true;
  });
  StartGame();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->woken);
}
