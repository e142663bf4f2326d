#include <fstream>

#include "SceneTestSupport.h"
#include "interface/GameInterface.h"
#include "level/LevelOutcome.h"
#include "platform/services/LocalGameServices.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/LossStreak.h"
#include "state/SolutionWatch.h"

// The recorded solution on the campaign's own levels: offered after three
// losses in a row, played through the game, never counted.
class SolutionWatchTest : public SceneTest {
 protected:
  // Where the buttons stand on the 1080x1920 screen, in pixels from the bottom left.
  static constexpr Vec2 kPauseButton{975.0f, 1815.0f};
  static constexpr Vec2 kPauseSolutionButton{540.0f, 240.0f};  // below the pause panel
  static constexpr Vec2 kOffer{630.0f, 1815.0f};               // top row, right of the power-ups

  void SetUp() override {
    SceneTest::SetUp();
    GoogleManager::ResetState();
    GameServiceIds::Load(TAPWAY_CONTENT_DIR "/settings.json");
    GoogleManager::ProcessAuthentication(GameServicesClient::SignInStatus::Success);
  }
  void TearDown() override {
    GoogleManager::ResetState();
    SceneTest::TearDown();
  }

  void Start(const std::string& scene) {
    Bootstrap(scene);
    GameSettings::ChangeLanguage(Language::English);
    Load(scene);
    RunFrames(1);
  }
  void Enter(const std::string& scene) {
    Load(scene);
    RunFrames(1);
  }
  Player& P() { return *Find("Player")->GetComponent<Player>(); }
  GameInterface& Interface() { return *Find("GameInterface")->GetComponent<GameInterface>(); }
  // Loses the level and waits for it to start again.
  void LoseOnce() {
    P().Lose();
    RunSeconds(0.7f);
  }
  bool PauseButtonShown() { return Interface().solutionButton->GetObject().ActiveSelf(); }
  bool OfferShown() { return Interface().solutionOffer->GetObject().ActiveSelf(); }
  bool LabelShown() { return Interface().solutionLabel->ActiveSelf(); }
  // A finger on the device, down in one frame and up in the next.
  void DeviceTap(Vec2 at) {
    Input::FeedFromDevice(InputEvent::Make(InputEventKind::Down, at));
    RunFrames(1);
    Input::FeedFromDevice(InputEvent::Make(InputEventKind::Up, at));
    RunFrames(1);
  }
  std::vector<LocalGameServices::Call> Reports() {
    std::vector<LocalGameServices::Call> all = GoogleManager::Local()->CallsOf("Score");
    for (const auto& c : GoogleManager::Local()->CallsOf("Progress")) all.push_back(c);
    return all;
  }
};

// Losses (L), a win (W) and a loss on another level (O), played on Level001
// before it starts again; whether the solution is offered then.
struct StreakCase {
  const char* history;
  bool offered;
};
void PrintTo(const StreakCase& c, std::ostream* os) { *os << '"' << c.history << '"'; }

class SolutionStreakTest : public SolutionWatchTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(SolutionStreakTest, ThreeLossesInARowOnOneLevelOfferTheSolution) {
  Start("Level001");
  for (const char* c = GetParam().history; *c; ++c) {
    if (*c == 'L') LoseOnce();
    if (*c == 'W') {
      P().NextLevel();
      RunFrames(1);
      ASSERT_EQ(SceneManager::Instance().ActiveName(), "Level002");
      Enter("Level001");
    }
    if (*c == 'O') {
      Enter("Level002");
      LoseOnce();
      Enter("Level001");
    }
  }
  RunFrames(1);
  EXPECT_EQ(PauseButtonShown(), GetParam().offered);
  EXPECT_EQ(OfferShown(), GetParam().offered);
  EXPECT_FALSE(LabelShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, SolutionStreakTest,
                         ::testing::Values(StreakCase{"LL", false}, StreakCase{"LLL", true},
                                           StreakCase{"LLLW", false}, StreakCase{"LLOLL", false}));

TEST_F(SolutionWatchTest, TheOfferLeavesWhenTheCharacterStartsAndEndlessRunsHaveNone) {
  Start("Level001");
  for (int i = 0; i < 3; ++i) LoseOnce();
  ASSERT_TRUE(OfferShown());
  P().isFollowing = true;  // the player's finger took the character
  RunFrames(1);
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(PauseButtonShown());

  GameSettings::isEndless = true;
  GameSettings::hearts = 5;
  for (int i = 0; i < 3; ++i) LoseOnce();
  EXPECT_FALSE(PauseButtonShown());
  EXPECT_FALSE(OfferShown());
}

// Watching to the end, on a single-player and a co-op level: the finish is
// reached, and then the player has the same level again with nothing counted.
class SolutionEndTest : public SolutionWatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SolutionEndTest, WatchingToTheEndCountsNothingAndGivesTheLevelBack) {
  const std::string scene = GetParam();
  Start(scene);
  PreferenceStore& store = PreferenceStore::Instance();
  GameSettings::levelSP = GameSettings::levelCP = 1;
  GameSettings::coins = 700;
  store.SetInt("SP", 1);
  store.SetInt("CP", 1);
  store.SetInt("Coins", 700);
  GameSettings::shield = !GameSettings::coopMode;  // bought for this level
  int level = GameSettings::curLevel;
  for (int i = 0; i < 3; ++i) LoseOnce();
  ASSERT_TRUE(PauseButtonShown());

  DeviceTap(kPauseButton);
  ASSERT_TRUE(LevelPause::paused);
  DeviceTap(kPauseSolutionButton);
  ASSERT_TRUE(SolutionWatch::Active());
  RunFrames(1);  // the level has started again, under the recording
  EXPECT_TRUE(LabelShown());
  EXPECT_FALSE(PauseButtonShown());
  EXPECT_FALSE(GameSettings::shield);  // the solution plays as it was recorded
  std::string caption;
  for (int frame = 0; frame < 60 * 60 && SolutionWatch::Active(); ++frame) {
    RunFrames(1);
    if (Object* text = FindPath("GameInterface/FinishText"); caption.empty() && text->ActiveSelf())
      caption = text->GetComponent<Text>()->text;
  }
  ASSERT_FALSE(caption.empty()) << "the solution did not reach the finish";
  EXPECT_EQ(caption, "Your turn!");  // not "Level Clear!": the player has not cleared it
  ASSERT_FALSE(SolutionWatch::Active());
  RunFrames(1);

  EXPECT_EQ(SceneManager::Instance().ActiveName(), scene);
  EXPECT_FALSE(FindPath("GameInterface/FinishText")->ActiveSelf());
  EXPECT_FALSE(P().isMoving);
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(Input::Replayer(), nullptr);
  EXPECT_EQ(GameSettings::curLevel, level);
  EXPECT_EQ(GameSettings::levelSP, 1);
  EXPECT_EQ(GameSettings::levelCP, 1);
  EXPECT_EQ(store.GetInt("SP"), 1);
  EXPECT_EQ(store.GetInt("CP"), 1);
  EXPECT_EQ(GameSettings::coins, 700);
  EXPECT_EQ(store.GetInt("Coins"), 700);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(GameSettings::shield, !GameSettings::coopMode);  // the bought shield is back
  EXPECT_TRUE(PauseButtonShown());                           // watching is no win: still offered
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionEndTest, ::testing::Values("Level001", "LevelCoop001"));

// On a taller phone the camera shows more of the level: the recorded touches
// keep their places in the world, so the solution still finishes.
class SolutionTallTest : public SolutionWatchTest {
 protected:
  SolutionTallTest() { screenHeight = 2340; }
};

// LevelCoop037 starts with a drag far from the middle, which lands elsewhere
// when the touches keep their pixels instead.
TEST_F(SolutionTallTest, TheSolutionFinishesOnATallScreen) {
  Start("LevelCoop037");
  for (int i = 0; i < LossStreak::lossesBeforeOffer; ++i) LossStreak::Lost("LevelCoop037");
  Enter("LevelCoop037");
  DeviceTap({kOffer.x, 2340.0f - 105.0f});
  ASSERT_TRUE(SolutionWatch::Active());
  bool finished = false;
  for (int frame = 0; frame < 60 * 60 && SolutionWatch::Active() && !finished; ++frame) {
    RunFrames(1);
    finished = FindPath("GameInterface/FinishText")->ActiveSelf();
  }
  EXPECT_TRUE(finished);
}

// A tap anywhere or the back key, while the solution plays, hands the level
// back to the player from its start.
class SolutionStopTest : public SolutionWatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SolutionStopTest, ATapOrTheBackKeyStopsItAndRestartsTheLevel) {
  bool backKey = GetParam();
  Start("Level001");
  for (int i = 0; i < 3; ++i) LoseOnce();
  DeviceTap(kOffer);
  ASSERT_TRUE(SolutionWatch::Active());
  RunFrames(100);  // the recording has launched the character
  ASSERT_TRUE(P().isMoving);
  if (backKey) {
    InputEvent key = InputEvent::Make(InputEventKind::Key);
    key.key = KeyCode::Escape;
    Input::FeedFromDevice(key);
    RunFrames(1);
  } else {
    DeviceTap({540.0f, 900.0f});
  }
  EXPECT_FALSE(SolutionWatch::Active());
  RunFrames(1);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "Level001");
  EXPECT_FALSE(P().isMoving);
  EXPECT_FALSE(LabelShown());
  EXPECT_FALSE(LevelPause::paused);
  EXPECT_EQ(Input::Replayer(), nullptr);
  EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(TapAndBackKey, SolutionStopTest, ::testing::Bool());

// A recording that cannot be read changes nothing and names the file.
TEST_F(SolutionWatchTest, AnUnreadableSolutionIsReportedAndNothingStarts) {
  Start("Level001");
  std::filesystem::path broken = std::filesystem::temp_directory_path() / "tapway_broken_solution.input";
  std::ofstream(broken) << "10 down 0 770 288\n80 sideways 0 770 288\n";
  for (const std::filesystem::path& file : {broken, std::filesystem::path("/nonexistent/Level001.input")}) {
    Log::Clear();
    EXPECT_FALSE(SolutionWatch::Begin("Level001", file));
    EXPECT_FALSE(SolutionWatch::Active());
    EXPECT_EQ(Input::Replayer(), nullptr);
    EXPECT_TRUE(Log::Contains(file.string())) << file;
  }
  std::filesystem::remove(broken);
}

// Every shipped solution is in the built content under its scene's name.
TEST(SolutionFiles, EveryLevelsSolutionIsInTheBuiltContent) {
  int count = 0;
  for (const char* mode : {"sp", "coop"})
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TAPWAY_SOURCE_DIR) / "levels" / mode)) {
      if (entry.path().extension() != ".input") continue;
      std::string scene =
          std::string(mode == std::string("sp") ? "Level" : "LevelCoop") + entry.path().stem().string();
      std::filesystem::path built =
          std::filesystem::path(TAPWAY_CONTENT_DIR) / "solutions" / (scene + ".input");
      EXPECT_TRUE(std::filesystem::exists(built)) << built;
      ++count;
    }
  EXPECT_GT(count, 0);
}

// Pictures of the offer, the pause overlay's button and the label while the
// solution plays, in English and German. TAPWAY_SHOT_DIR keeps them for a look.
class SolutionScreens : public SolutionWatchTest {
 protected:
  // Half the phone's pixels: the same layout, drawn in a quarter of the time.
  SolutionScreens() {
    drawing = true;
    screenWidth = 540;
    screenHeight = 960;
  }
  void HalfTap(Vec2 at) { DeviceTap({at.x / 2.0f, at.y / 2.0f}); }
};

TEST_F(SolutionScreens, OfferPauseButtonAndLabelDraw) {
  for (Language lang : {Language::English, Language::German}) {
    const std::string tag = lang == Language::English ? "en" : "de";
    Bootstrap("Level001");
    GameSettings::ChangeLanguage(lang);
    for (int i = 0; i < LossStreak::lossesBeforeOffer; ++i) LossStreak::Lost("Level001");
    Enter("Level001");
    Interface().stop = true;  // as if the banner had gone
    Interface().level->SetActive(false);
    Interface().levelNr->SetActive(false);
    Shot("solution-offer-" + tag);
    HalfTap(kPauseButton);
    Shot("solution-pause-" + tag);
    HalfTap(kPauseSolutionButton);
    ASSERT_TRUE(SolutionWatch::Active());
    RunFrames(90);  // the recorded finger has taken the character to the right
    Shot("solution-playing-" + tag);
    SolutionWatch::End();
  }
}
