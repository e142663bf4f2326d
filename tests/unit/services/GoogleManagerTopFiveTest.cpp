/*
 * Drives the game's leaderboard and achievement calls through the local provider and checks what
 * lands in its store and what the game's lists show. A report is stored under the day the
 * provider's calendar gives; a list request then reads one period, and its answers reach the rows
 * only once they are delivered. A test therefore signs in, sets the day, reports, requests,
 * delivers and compares. GoogleManager and GameSettings keep static state, which is why the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/GameSettings.h"

using Status = GameServicesClient::SignInStatus;

namespace {
// Wednesday 23 December 2026; its week began on Monday the 21st.
constexpr int kWednesday = 56 * 365 + 14 + 356;  // days since 1 January 1970
constexpr int kMonday = kWednesday - 2;
constexpr int kLastWeek = kWednesday - 9;  // Monday 14 December
}  // namespace

// The game's side over the real local provider, in a data folder of its own,
// with the provider's calendar set by the test.
class ServicesTest : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs out of each other's folder, and the
  // removal clears what a broken-off run left. The folder is set before Local() is first used, so
  // the provider finds its tables there. Type 1 selects the all-time list.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tapway_services_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    Paths::SetDataDir(dir_);
    Log::Clear();
    GoogleManager::ResetState();
    GameSettings::leaderboardType = 1;
    Local().playerName = "Robin";
  }
  void TearDown() override {
    GoogleManager::ResetState();
    std::filesystem::remove_all(dir_);
  }

  LocalGameServices& Local() { return *GoogleManager::Local(); }
  void SignIn() {
    Local().Activate();
    GoogleManager::ProcessAuthentication(Status::Success);
  }
  // A run on `day` that reached `score`.
  void Report(int day, std::int64_t score) {
    // The calendar stays on this day after the report, so a later list request counts from it
    // unless the test sets `today` again.
    Local().today = [day] { return day; };
    GoogleManager::AddScoreToLeaderboard("endless", score);
  }
  // The answers of the scores and then of the profiles.
  void Answer() {
    GameServices::DeliverAnswers();
    GameServices::DeliverAnswers();
  }
  std::vector<std::string> Scores() {
    return {GoogleManager::playerScore.begin(), GoogleManager::playerScore.end()};
  }
  std::vector<std::string> Names() {
    return {GoogleManager::userName.begin(), GoogleManager::userName.end()};
  }

  std::filesystem::path dir_;
};

TEST_F(ServicesTest, ScoreReportedWhileSignedOutIsDropped) {
  Report(kWednesday, 12);
  EXPECT_TRUE(Local().Store().Entries("endless", 0).empty());
  SignIn();
  Report(kWednesday, 12);
  EXPECT_EQ(Local().Store().Entries("endless", 0),
            (std::vector<LocalServicesStore::Entry>{{LocalGameServices::playerId, 12, kWednesday}}));
}

TEST_F(ServicesTest, TopFiveWithFewerRowsFillsOnlyThoseAndClearsTheRest) {
  SignIn();
  // Five runs first, so the later, shorter list has rows to leave behind.
  for (int score : {4, 8, 6, 2, 9}) Report(kLastWeek, score), Report(kLastWeek, 0);  // a 0 ends each run
  Local().today = [] { return kWednesday; };
  GoogleManager::DisplayTop5InLeaderboard("endless");
  Answer();
  // A score lower than the one before opens a new run, so each closing 0 joins the next higher
  // score: 4, then 0 8, 0 6, 0 2, 0 9 and a last 0. Of these six entries the 0 comes sixth and
  // drops out.
  EXPECT_EQ(Scores(), (std::vector<std::string>{"9", "8", "6", "4", "2"}));

  for (int score : {3, 7}) Report(kWednesday, score), Report(kWednesday, 0);
  GameSettings::leaderboardType = 2;  // today only
  GoogleManager::DisplayTop5InLeaderboard("endless");
  EXPECT_EQ(GoogleManager::scoreLoaded, 0);
  Answer();
  EXPECT_EQ(GoogleManager::scoreLoaded, 1);
  // Today's runs are 3, then 0 7, then the closing 0, which makes three rows. The last two must
  // lose the 4 and 2 of the earlier list.
  EXPECT_EQ(Scores(), (std::vector<std::string>{"7", "3", "0", "", ""}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Robin", "Robin", "Robin", "", ""}));
  EXPECT_TRUE(Log::Contains("Counter: 3"));
  EXPECT_TRUE(Log::Contains("User Counter: 1"));  // one player behind all three rows
}

TEST_F(ServicesTest, PeriodSwitchChoosesTheList) {
  SignIn();
  Report(kLastWeek, 50);
  Report(kMonday, 30);
  Report(kWednesday, 10);
  const struct {
    int type;
    std::vector<std::string> rows;
  } cases[] = {{0, {"30", "10", "", "", ""}},    // weekly
               {1, {"50", "30", "10", "", ""}},  // all time
               {2, {"10", "", "", "", ""}},      // daily
               {7, {"30", "10", "", "", ""}}};   // anything else: weekly
  // Type 7 follows the daily list, so its weekly rows cannot be left over from the case before.
  for (const auto& c : cases) {
    GameSettings::leaderboardType = c.type;
    GoogleManager::DisplayTop5InLeaderboard("endless");
    Answer();
    EXPECT_EQ(Scores(), c.rows) << "leaderboardType " << c.type;
  }
}

TEST_F(ServicesTest, EmptyListSaysSoAndKeepsTheRows) {
  SignIn();
  Report(kLastWeek, 5);
  Local().today = [] { return kWednesday; };
  GoogleManager::DisplayTop5InLeaderboard("endless");
  Answer();
  GameSettings::leaderboardType = 2;
  // No run falls on Wednesday. The empty answer sets scoreLoaded to 2 and leaves the old rows
  // alone, unlike a short list, which clears the rows it does not fill.
  GoogleManager::DisplayTop5InLeaderboard("endless");
  Answer();
  EXPECT_EQ(GoogleManager::scoreLoaded, 2);
  EXPECT_EQ(Scores(), (std::vector<std::string>{"5", "", "", "", ""}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Robin", "", "", "", ""}));
}

TEST_F(ServicesTest, ARunIsTheReportsThatDoNotFallOnOneDay) {
  SignIn();
  // The repeated 3 stays in the run because only a lower score opens a new one, as the following 1
  // does. The 4 would continue the rise from 2, so the new day alone separates it. Each run keeps
  // its best score: 3, 2 and 4, listed from the highest.
  for (int score : {1, 2, 3, 3}) Report(kMonday, score);  // one endless run and its end
  for (int score : {1, 2}) Report(kMonday, score);        // the next run
  Report(kWednesday, 4);                                  // a new day, a new run
  std::vector<LocalServicesStore::Entry> entries = Local().Store().Entries("endless", 0);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].score, 4);
  EXPECT_EQ(entries[1].score, 3);
  EXPECT_EQ(entries[2].score, 2);
}

TEST_F(ServicesTest, TablesSurviveARestart) {
  SignIn();
  Report(kMonday, 17);
  GoogleManager::AddAchievement("ach10", 100);
  GoogleManager::AddAchievement("ach20", 40);
  // Robin was set only on the old provider, so the name has to come from the stored tables. The
  // calendar went with that provider and is set anew; as it now says Wednesday, the entry also
  // proves that it kept its own day.
  GoogleManager::SetClient(nullptr);  // as a new start: a fresh provider on the same folder
  Local().today = [] { return kWednesday; };
  EXPECT_EQ(Local().Store().Entries("endless", 0),
            (std::vector<LocalServicesStore::Entry>{{LocalGameServices::playerId, 17, kMonday}}));
  EXPECT_EQ(Local().Store().PlayerName(LocalGameServices::playerId), "Robin");
  auto unlocked = Local().Store().AchievementState("ach10");
  ASSERT_TRUE(unlocked);
  EXPECT_TRUE(unlocked->unlocked);
  auto started = Local().Store().AchievementState("ach20");
  ASSERT_TRUE(started);
  EXPECT_FALSE(started->unlocked);
  EXPECT_DOUBLE_EQ(started->percent, 40);
}

TEST_F(ServicesTest, AchievementsOnlyRiseAndStayUnlocked) {
  SignIn();
  GoogleManager::AddAchievement("ach", 100);
  GoogleManager::AddAchievement("ach", 30);
  auto state = Local().Store().AchievementState("ach");
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->unlocked);
  EXPECT_DOUBLE_EQ(state->percent, 100);
}

TEST_F(ServicesTest, DamagedTablesAreKeptAsideAndANewStoreStarts) {
  std::filesystem::create_directories(dir_);
  const std::string garbage(4096, 'x');
  std::ofstream(dir_ / LocalServicesStore::databaseName) << garbage;
  SignIn();
  Report(kMonday, 3);
  EXPECT_TRUE(Log::Contains("cannot be read"));
  std::ifstream kept(dir_ / (std::string(LocalServicesStore::databaseName) + ".damaged-1"));
  std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, garbage);
  EXPECT_TRUE(Local().Store().IsPersistent());
  EXPECT_EQ(Local().Store().Entries("endless", 0).size(), 1u);
}

TEST_F(ServicesTest, AnswersWaitForTheFrame) {
  GoogleManager::Instance = nullptr;
  Local().SignIn(false, &GoogleManager::ProcessAuthentication);
  EXPECT_FALSE(GoogleManager::isConnectedToGoogleServices);  // not from inside the call
  GameServices::DeliverAnswers();
  EXPECT_TRUE(GoogleManager::isConnectedToGoogleServices);
}

TEST_F(ServicesTest, DiagnosticListingNamesEveryScore) {
  SignIn();
  Local().today = [] { return kMonday; };
  const std::string endless = GameServiceIds::leaderboard_endless_mode();
  // 2 is lower than 6 and starts a run of its own, so the listing counts two entries.
  GoogleManager::AddScoreToLeaderboard(endless, 6);
  GoogleManager::AddScoreToLeaderboard(endless, 2);
  GoogleManager::Test();
  Answer();
  EXPECT_EQ(GameSettings::testText, "Leaderboard loading: " + endless + " count = 2\n6 by Robin\n2 by Robin");
}

TEST(GoogleManagerFindUser, UnknownUsersAreMarked) {
  // The id "a" occurs twice and the first entry wins, so Ann is found and not Other.
  std::vector<GameServicesClient::Profile> users = {{"a", "Ann"}, {"b", "Bo"}, {"a", "Other"}};
  EXPECT_EQ(GoogleManager::FindUser(users, "a"), "Ann");
  EXPECT_EQ(GoogleManager::FindUser(users, "zz"), "**unk_zz**");
}
