/*
 * Exercises the endless-mode panel against the game services provider on the device: the top-five
 * table, the status line, the period switch, the sign-in question and the start of a run. Panel
 * and provider meet in the static state of GoogleManager, where scoreLoaded is 0 while loading, 1
 * with scores and 2 without any. The provider answers some frames after a request, so the tests
 * run frames between a click and its check. That state outlives a scene, so TearDown resets it.
 */
#include <set>

#include "LevelSelectSupport.h"
#include "menus/EndlessMenu.h"
#include "platform/core/Log.h"
#include "platform/services/LocalGameServices.h"
#include "platform/store/PreferenceStore.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/SaveKeys.h"

class EndlessMenuScene : public LevelSelectScene {
 protected:
  void TearDown() override {
    GoogleManager::ResetState();
    LevelSelectScene::TearDown();
  }
  EndlessMenu& Open() {
    Click("UI/EndlessButton");
    RunFrames(3);  // the provider answers the scores, then the names, a frame later each
    return *Find("EndlessMenu")->GetComponent<EndlessMenu>();
  }
  std::string Row(int r, const char* part) {
    return FindPath("EndlessMenu/Leaderboard/Row" + std::to_string(r) + "/" + part)
        ->GetComponent<Text>()
        ->text;
  }
  std::string Status() { return FindPath("EndlessMenu/NoScoreLoaded/Status")->GetComponent<Text>()->text; }
  // A path that finds no object counts as hidden, so a false result does not prove that the object
  // exists.
  bool Shown(const std::string& path) {
    Object* o = FindPath(path);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(EndlessMenuScene, TopFiveAreThePlayersOwnEarlierRuns) {
  OpenMenu(1080, 1920, 60);
  ASSERT_TRUE(GoogleManager::isConnectedToGoogleServices) << "the device's player signs in by itself";
  // Three earlier runs; a run reports every level it reaches, 1, 2, 3 and so on.
  for (int reached : {4, 12, 7})
    for (int level = 1; level <= reached; ++level)
      GoogleManager::AddScoreToLeaderboard(GameServiceIds::leaderboard_endless_mode(), level);
  GameSettings::leaderboardType = 1;  // all time
  Open();
  ASSERT_EQ(GoogleManager::scoreLoaded, 1);
  RunFrames(1);
  EXPECT_TRUE(Shown("EndlessMenu/Leaderboard"));
  EXPECT_FALSE(Shown("EndlessMenu/NoScoreLoaded"));
  // The loops above sent 4 + 12 + 7 = 23 reports, yet three rows are expected: each run counts
  // once, with its highest level, and the best run comes first.
  const char* scores[] = {"12", "7", "4"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Row(r, "Rank"), "#" + std::to_string(r + 1));
    EXPECT_EQ(Row(r, "Name"), GoogleManager::Local()->playerName) << "the device's own player";
    EXPECT_EQ(Row(r, "Score"), scores[r]);
  }
  for (int r = 3; r < 5; ++r) EXPECT_EQ(Row(r, "Rank"), "") << "an empty row shows no rank";
}

TEST_F(EndlessMenuScene, StatusLineWhileLoadingAndWithoutScores) {
  OpenMenu(1080, 1920, 60);
  // Clicked directly and not through Open, whose three frames would bring the answer and end the
  // loading state before it could be checked.
  Click("UI/EndlessButton");
  EXPECT_EQ(GoogleManager::scoreLoaded, 0);
  EXPECT_TRUE(Shown("EndlessMenu/NoScoreLoaded"));
  EXPECT_EQ(Status(), "Loading...") << "the panel fills its labels as it opens";
  RunFrames(3);
  EXPECT_EQ(GoogleManager::scoreLoaded, 2);
  EXPECT_EQ(Status(), "No scores yet. Be the first!");
  // The panel showed the line for no scores a moment ago; losing the connection has to replace it,
  // whatever the last load returned.
  GoogleManager::isConnectedToGoogleServices = false;
  RunFrames(1);
  EXPECT_EQ(Status(), "Log in to see the leaderboard.");
}

TEST_F(EndlessMenuScene, PeriodSwitchStepsThroughTheThreePeriodsAndIsSaved) {
  // Next returns to 0 once it passes 2, so an out-of-range 7 also gives 0. Previous goes from 0 to
  // 2 and otherwise subtracts one, so 7 gives 6.
  const struct { int from, next, prev; } cases[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {7, 0, 6}};
  OpenMenu(1080, 1920, 60);
  EndlessMenu& panel = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    GameSettings::leaderboardType = c.from;
    panel.TaskOnClickNextLeaderboardType();
    EXPECT_EQ(GameSettings::leaderboardType, c.next);
    EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::leaderboardType), c.next);
    EXPECT_EQ(GoogleManager::scoreLoaded, 0) << "a new load begins";
    // Set again because the step forward has already changed it; both directions have to start
    // from the same period.
    GameSettings::leaderboardType = c.from;
    panel.TaskOnClickPrevLeaderboardType();
    EXPECT_EQ(GameSettings::leaderboardType, c.prev);
  }
  // One click on from 2 wraps to period 0, whose label is "Weekly".
  GameSettings::leaderboardType = 2;
  FindPath("EndlessMenu/Period/NextButton")->GetComponent<Button>()->Click();
  RunFrames(1);
  EXPECT_EQ(FindPath("EndlessMenu/Period/Name")->GetComponent<Text>()->text, "Weekly");
  // The choice comes back with the next start of the game.
  Bootstrap("MainMenu");
  EXPECT_EQ(GameSettings::leaderboardType, 0);
}

TEST_F(EndlessMenuScene, StartAsksFirstWhenSignedOutAndSigningInStartsTheRun) {
  OpenMenu(1080, 1920, 60);
  Open();
  // Signed out only after the panel is open, since the device's player signs in by itself when the
  // menu starts. The answer set next is what the provider gives to the coming sign-in attempt.
  GoogleManager::isConnectedToGoogleServices = false;
  GoogleManager::Local()->answer = GameServicesClient::SignInStatus::Canceled;
  FindPath("EndlessMenu/StartButton")->GetComponent<Button>()->Click();
  ASSERT_TRUE(Shown("EndlessMenu/RequestScreen"));
  EXPECT_FALSE(GameSettings::isEndless);
  FindPath("EndlessMenu/LogInButton")->GetComponent<Button>()->Click();
  RunFrames(2);
  EXPECT_TRUE(Shown("EndlessMenu/RequestScreen")) << "a failed sign-in leaves the question";
  GoogleManager::Local()->answer = GameServicesClient::SignInStatus::Success;
  FindPath("EndlessMenu/LogInButton")->GetComponent<Button>()->Click();
  // StartButton is not clicked a second time: the successful sign-in has to carry on with the run
  // that was asked for.
  RunFrames(3);
  EXPECT_FALSE(Shown("EndlessMenu/RequestScreen")) << "signed in, the run starts by itself";
  EXPECT_TRUE(Log::Contains("Endless run: level") || Log::Contains("Level: "));
}

// A run starts with four hearts and 100 different levels, the first four from 1 to 20; while
// its first level is not in the content, the panel says so and stays.
TEST_F(EndlessMenuScene, StartedRunOrAClearLine) {
  OpenMenu(1080, 1920, 60);
  Open();
  FindPath("EndlessMenu/StartButton")->GetComponent<Button>()->Click();
  RunFrames(1);
  if (GameSettings::isEndless) {
    EXPECT_EQ(GameSettings::hearts, 4);
    ASSERT_EQ(GameSettings::levelList.size(), 100u);
    std::set<int> distinct(GameSettings::levelList.begin(), GameSettings::levelList.end());
    EXPECT_EQ(distinct.size(), 100u);
    for (int i = 0; i < 4; ++i) EXPECT_LE(GameSettings::levelList[i], 20);
    // A level's build index is its number plus 3, so a run that begins with level 7 has scene 10
    // active.
    EXPECT_EQ(SceneManager::Instance().ActiveBuildIndex(), GameSettings::levelList[0] + 3);
  } else {
    EXPECT_TRUE(Shown("EndlessMenu/Notice"));
    EXPECT_EQ(FindPath("EndlessMenu/Notice")->GetComponent<Text>()->text,
              "The levels for endless runs are not ready yet.");
    // A tenth of a second beyond the notice's time, so that counting in whole frames cannot leave
    // it on screen at the check.
    RunSeconds(EndlessMenu::noticeTime + 0.1f);
    EXPECT_FALSE(Shown("EndlessMenu/Notice"));
  }
}
