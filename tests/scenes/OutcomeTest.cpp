/*
 * Checks what follows when a character completes a level or is lost: saved progress, reported
 * scores and achievements, the scene that comes next, endless hearts and records, and the fate of
 * power-ups. A test sets the static GameSettings, loads a small fixture and calls NextLevel or
 * Lose on its Player. It then reads the settings, the store, the active scene and the calls
 * recorded by the local game services. Frames are run before the active scene is read, so that a
 * requested load can happen.
 */
#include <algorithm>
#include <set>

#include "SceneTestSupport.h"
#include "level/LevelOutcome.h"
#include "platform/physics/Collider.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "platform/services/LocalGameServices.h"
#include "state/LevelScenes.h"

using Call = LocalGameServices::Call;

// The level outcome on a small level: the test places the fixture at the
// build index the case needs, so "the next build index" is a scene that exists.
class OutcomeTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Bootstrap("OutcomeLevel");
    // This state is static and outlives a test. Cleared before and after each one, it keeps
    // recorded calls from adding up across tests that compare exact lists.
    GoogleManager::ResetState();
    GameServiceIds::Load(TAPWAY_CONTENT_DIR "/settings.json");
    // Sign-in succeeds before any level is played, so that reports can reach the local services
    // that Calls reads.
    GoogleManager::ProcessAuthentication(GameServicesClient::SignInStatus::Success);
    GameSettings::coopMode = false;
    GameSettings::isEndless = false;
  }
  void TearDown() override {
    GoogleManager::ResetState();
    SceneTest::TearDown();
  }

  // "OutcomeLevel" at `index`, "OutcomeNext" after it, the real list around them.
  void PlaceAt(int index, const std::string& scene = "OutcomeLevel") {
    std::vector<std::string> list = SceneManager::Instance().BuildList();
    // Makes room for both slots and never shortens the list: index 28 needs at least 30 entries,
    // with the next scene at 29.
    list.resize(std::max<size_t>(list.size(), index + 2));
    list[index] = scene;
    list[index + 1] = "OutcomeNext";
    SceneManager::Instance().SetBuildList(list);
    Load(scene);
    RunFrames(1);
  }
  // Looks the character up at each call. A Player kept from before a reload belongs to the old
  // scene, so tests call this again afterwards.
  Player& P(const char* name = "Player") {
    Object* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<Player>();
  }
  std::vector<Call> Calls(const char* kind) { return GoogleManager::Local()->CallsOf(kind); }
  std::string Active() { return SceneManager::Instance().ActiveName(); }
};

TEST_F(OutcomeTest, Level25AtTheFrontierReportsUnlocksAndLoadsTheNextIndex) {
  GameSettings::curLevel = 25;
  GameSettings::levelSP = 25;
  // Level n sits at build index n + 3, so level 25 goes to 28 and the next index, 29, holds
  // OutcomeNext.
  PlaceAt(28);
  P().NextLevel();
  RunFrames(1);
  EXPECT_EQ(Calls("Score"),
            (std::vector<Call>{{"Score", GameServiceIds::leaderboard_singleplayer_progress(), 25}}));
  EXPECT_EQ(Calls("Progress"), (std::vector<Call>{{"Progress", GameServiceIds::Achievement(10), 100},
                                                  {"Progress", GameServiceIds::Achievement(20), 100}}));
  EXPECT_EQ(GameSettings::levelSP, 26);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("SP"), 26);
  EXPECT_EQ(GameSettings::curLevel, 26);
  EXPECT_EQ(Active(), "OutcomeNext");
}

TEST_F(OutcomeTest, ReplayingAnOldLevelUnlocksNothing) {
  // Level 12 lies behind the furthest level, 30, so the saved progress stays while play moves on
  // to 13. Its one achievement is still reported, because that depends on the level completed and
  // not on whether it is new.
  GameSettings::curLevel = 12;
  GameSettings::levelSP = 30;
  PreferenceStore::Instance().SetInt("SP", 30);
  PlaceAt(15);
  P().NextLevel();
  RunFrames(1);
  EXPECT_EQ(GameSettings::levelSP, 30);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("SP"), 30);
  EXPECT_EQ(Calls("Progress").size(), 1u);  // achievement 10 again
  EXPECT_EQ(GameSettings::curLevel, 13);
  EXPECT_EQ(Active(), "OutcomeNext");
}

TEST_F(OutcomeTest, LastLevelOfEachCampaignLeadsToTheCredits) {
  for (bool coop : {false, true}) {
    SCOPED_TRACE(coop ? "co-op" : "single player");
    GameSettings::coopMode = coop;
    GameSettings::curLevel = coop ? 40 : 510;
    GameSettings::levelCP = GameSettings::levelSP = 1;
    // Loaded by name, the fixture has no place in the build list and so no next index. The level
    // number alone, 510 or 40 in co-op, has to lead to the credits.
    Load("OutcomeLevel");
    RunFrames(1);
    P().NextLevel();
    RunFrames(1);
    EXPECT_EQ(GameSettings::curLevel, coop ? 41 : 511);
    EXPECT_EQ(Active(), "Credits");
  }
  // There are 51 multiples of ten up to 510, but the achievements end with level 500.
  EXPECT_EQ(Calls("Progress").size(), 50u) << "level 510 reports all fifty achievements; co-op none";
  // Progress moves on by one from where it stood, so 1 becomes 2 and not 41, although level 40 was
  // completed.
  EXPECT_EQ(PreferenceStore::Instance().GetInt("CP"), 2);
}

// Every multiple of ten up to the level just completed is reported, from
// achievement 10 on, with progress 100: nothing before 10, one at 10 to 19, two at 20.
TEST_F(OutcomeTest, AchievementsGoOutForEveryTenLevelsReached) {
  const struct {
    int level, reported;
  } cases[] = {{9, 0}, {10, 1}, {11, 1}, {19, 1}, {20, 2}, {21, 2}, {499, 49}, {500, 50}, {510, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    GameSettings::curLevel = c.level;
    GameSettings::levelSP = c.level;
    PlaceAt(c.level + 3);
    // Recorded calls pile up over the cases, so only those after this count belong to the current
    // one.
    size_t before = Calls("Progress").size();
    P().NextLevel();
    RunFrames(1);
    std::vector<Call> calls = Calls("Progress");
    std::vector<Call> reported(calls.begin() + static_cast<long>(before), calls.end());
    std::vector<Call> expected;
    for (int n = 1; n <= c.reported; ++n)
      expected.push_back({"Progress", "tapway.achievement.levels" + std::to_string(10 * n), 100});
    EXPECT_EQ(reported, expected);
  }
}

TEST_F(OutcomeTest, LevelOutsideTheBuildListGoesBackToTheMainMenu) {
  Load("OutcomeLevel");  // a fixture: not in the build list
  RunFrames(1);
  P().NextLevel();
  RunFrames(1);
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_TRUE(Log::Contains("not in the build list"));
}

TEST_F(OutcomeTest, EndlessRunSurvivesFourLossesAndEndsAtTheFifth) {
  GameSettings::isEndless = true;
  GameSettings::hearts = 4;
  GameSettings::curLevel = 8;
  GameSettings::record = 3;
  Load("OutcomeLevel");
  RunFrames(1);
  for (int loss = 1; loss <= 4; ++loss) {
    // The reload replaces the Player, so each loss looks it up anew; 0.7 s covers the 0.6 s wait
    // before the restart.
    P().Lose();
    RunSeconds(0.7f);
    EXPECT_EQ(GameSettings::hearts, 4 - loss) << "loss " << loss;
    EXPECT_FALSE(P().isDead) << "loss " << loss << " reloads the level";
  }
  // No hearts are left now, so this loss ends the run instead of reloading the level.
  P().Lose();
  RunSeconds(0.7f);
  Player& p = P();
  EXPECT_TRUE(p.isDead) << "the fifth loss keeps the scene";
  // The run ended during level 8, so seven levels were completed. That beats the old record of 3,
  // and the same 7 is saved, reported and shown.
  EXPECT_EQ(GameSettings::record, 7);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Record"), 7);
  EXPECT_EQ(Calls("Score"), (std::vector<Call>{{"Score", GameServiceIds::leaderboard_endless_mode(), 7}}));
  Object* finish = Find("FinishText");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->ActiveSelf());
  EXPECT_EQ(finish->GetComponent<Text>()->text, "7 Level");
  EXPECT_TRUE(LevelOutcome::endlessMenu->ActiveSelf());
  EXPECT_TRUE(LevelOutcome::levelFinish->ActiveSelf());
}

TEST_F(OutcomeTest, EndlessHeartsStopAtTenAndTheListRunsOn) {
  GameSettings::isEndless = true;
  GameSettings::hearts = 10;
  GameSettings::curLevel = 3;
  GameSettings::endlessLevel = 0;
  GameSettings::levelList.clear();
  for (int i = 1; i <= 100; ++i) GameSettings::levelList.push_back(i);
  PlaceAt(4);  // levelList[1] = 2 sits at build index 5, just after
  P().NextLevel();
  RunFrames(1);
  // A completed level normally adds a heart, as 2 becoming 3 in the next test shows, but at 10 the
  // number stays.
  EXPECT_EQ(GameSettings::hearts, 10);
  EXPECT_EQ(Calls("Score"), (std::vector<Call>{{"Score", GameServiceIds::leaderboard_endless_mode(), 3}}));
  EXPECT_EQ(GameSettings::curLevel, 4);
  EXPECT_EQ(GameSettings::endlessLevel, 1);
  EXPECT_EQ(Active(), "OutcomeNext");
}

TEST_F(OutcomeTest, HundredthEndlessLevelRefillsTheListInItsBand) {
  GameSettings::isEndless = true;
  GameSettings::hearts = 2;
  GameSettings::levelSP = 260;
  // The last index of a list of 100: completing this level has to draw a new list and go back to
  // index 0.
  GameSettings::endlessLevel = 99;
  GameSettings::curLevel = 100;
  GameSettings::levelList.assign(100, 0);
  for (int i = 0; i < 100; ++i) GameSettings::levelList[i] = i + 1;
  Load("OutcomeLevel");
  RunFrames(1);
  P().NextLevel();
  EXPECT_EQ(GameSettings::hearts, 3);
  EXPECT_EQ(GameSettings::endlessLevel, 0);
  const auto& list = GameSettings::levelList;
  ASSERT_EQ(list.size(), 100u);
  // A set drops duplicates, so a size of 100 proves that no level comes twice in the new list.
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 100u);
  EXPECT_LE(*std::max_element(list.begin(), list.end()), 298);
  EXPECT_GE(*std::min_element(list.begin(), list.end()), 1);
}

TEST_F(OutcomeTest, PowerUpsHoldThroughARetryAndEndWithTheLevel) {
  GameSettings::curLevel = 5;
  PlaceAt(8);
  GameSettings::shield = GameSettings::slowmo = true;
  GameSettings::gameSpeed = 0.5f;
  P().Lose();
  RunSeconds(0.7f);  // restarts after 0.6 s, slow motion or not
  EXPECT_EQ(Active(), "OutcomeLevel");
  EXPECT_FALSE(P().isDead);
  EXPECT_TRUE(GameSettings::shield && GameSettings::slowmo);
  EXPECT_EQ(GameSettings::gameSpeed, 0.5f);
  P().NextLevel();
  // No frame has run since NextLevel, so the power-ups must be gone by the time it returns.
  EXPECT_FALSE(GameSettings::shield || GameSettings::slowmo);
  EXPECT_EQ(GameSettings::gameSpeed, 1.0f);
}

TEST_F(OutcomeTest, RestartComesAfterSixTenthsOfASecond) {
  Load("OutcomeLevel");
  RunFrames(1);
  P().Lose();
  // The two checks, at 0.55 s and 0.65 s, stand on either side of the 0.6 s wait.
  RunSeconds(0.55f);
  EXPECT_TRUE(P().isDead) << "too early";
  RunSeconds(0.1f);
  EXPECT_FALSE(P().isDead) << "reloaded";
}

TEST_F(OutcomeTest, CoopLossRestartsBothCharacters) {
  GameSettings::coopMode = true;
  Load("OutcomeCoop");
  RunFrames(1);
  Object* second = Find("Player2");
  ASSERT_NE(second, nullptr);
  // Only the second character is lost, yet the whole scene has to start again for both.
  second->GetComponent<Player>()->Lose();
  RunSeconds(0.7f);
  EXPECT_FALSE(P("Player").isDead);
  EXPECT_FALSE(P("Player2").isDead);
  EXPECT_NE(Find("Player2"), second) << "the scene was built again";
}

TEST_F(OutcomeTest, CoopFinishShowsBothTextsAndTheLine) {
  GameSettings::coopMode = true;
  Load("OutcomeCoop");
  RunFrames(1);
  Player& p1 = P("Player");
  Object* shown[] = {LevelOutcome::finish.Get(), LevelOutcome::finish2.Get(), LevelOutcome::finishLine.Get()};
  for (Object* o : shown) {
    ASSERT_NE(o, nullptr) << "the co-op interface has all three";
    EXPECT_FALSE(o->ActiveSelf()) << o->name << " while playing";
  }
  EXPECT_EQ(LevelOutcome::finish2->GetComponent<Text>()->text, "Level Clear!");
  p1.finishPlayer = true;
  // The finish waits for both finishPlayer flags. The first call has only this character's flag
  // and must leave the second text hidden; the second call, made on the same character, shows all
  // three objects.
  p1.MultiplayerFinish();
  EXPECT_FALSE(LevelOutcome::finish2->ActiveSelf()) << "the second character has not arrived";
  P("Player2").finishPlayer = true;
  p1.MultiplayerFinish();
  for (Object* o : shown) EXPECT_TRUE(o->ActiveSelf()) << o->name << " at the finish";
}
