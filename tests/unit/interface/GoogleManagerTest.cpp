/*
 * Checks when GoogleManager passes calls on to the game services, using the local provider, which
 * records them in calls. The sign-in state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "services/GoogleManager.h"
#include "platform/services/LocalGameServices.h"

using Call = LocalGameServices::Call;
using Status = GameServicesClient::SignInStatus;

class GoogleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { GoogleManager::ResetState(); }
  void TearDown() override { GoogleManager::ResetState(); }
  LocalGameServices& Local() { return *GoogleManager::Local(); }
};

TEST_F(GoogleManagerTest, ReportsBeforeSignInAreDropped) {
  // Early reports are lost, not queued: after the sign-in below, calls holds just the two sent
  // later.
  GoogleManager::AddScoreToLeaderboard("lb", 5);
  GoogleManager::AddAchievement("ach", 100);
  EXPECT_TRUE(Local().calls.empty());
  GoogleManager::ProcessAuthentication(Status::Success);
  GoogleManager::AddScoreToLeaderboard("lb", 5);
  GoogleManager::AddAchievement("ach", 100);
  EXPECT_EQ(Local().calls, (std::vector<Call>{{"Score", "lb", 5}, {"Progress", "ach", 100}}));
}

TEST_F(GoogleManagerTest, LeaderboardWhileSignedOutAsksForSignInOnly) {
  // The sign-in request is answered with Canceled, so no leaderboard call may follow it.
  Local().answer = Status::Canceled;
  GoogleManager::ShowLeaderboard("lb");
  EXPECT_EQ(Local().calls, (std::vector<Call>{{"SignIn", "", 1}}));
  EXPECT_FALSE(GoogleManager::isConnectedToGoogleServices);
}

TEST_F(GoogleManagerTest, AchievementsNeedAProviderThatKeepsThem) {
  GoogleManager::ProcessAuthentication(Status::Success);
  // The player is signed in, so only the missing achievement support can hold these two calls
  // back.
  Local().achievements = false;
  GoogleManager::AddAchievement("ach", 100);
  GoogleManager::ShowAchievements();
  EXPECT_TRUE(Local().calls.empty());
}
