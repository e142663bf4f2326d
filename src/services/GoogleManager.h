#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/GameServicesClient.h"

class LocalGameServices;

// The game's side of the game services: sign-in on its first frame, and the
// static reports, views and loads the rest of the game calls. Nothing in play
// depends on an answer: while signed out, reports are dropped and the views
// ask for a sign-in instead. Every answer arrives on the main thread.
class GoogleManager : public Component {
 public:
  static constexpr int topRows = 5;

  static GoogleManager* Instance;           // the component, from its first frame
  static bool isConnectedToGoogleServices;  // the last sign-in succeeded
  // The top five of the last DisplayTop5InLeaderboard, row 0 the best.
  static std::array<std::string, topRows> playerScore;  // formatted scores
  static std::array<std::string, topRows> userName;     // their players' names
  static int scoreLoaded;  // 0 loading (or nothing yet), 1 loaded with scores, 2 the answer held none
  // The general loader's request.
  static std::string leaderboardID;  // empty: the endless board
  static int leaderboardStart;       // 1 from the top scores, 2 around the player
  static int scoresToDisplay;        // rows
  static int leaderboardType;        // 1 public, 2 social
  static int leaderboardTimeSpan;    // 1 daily, 2 weekly, 3 all time

  void Start() override;
  void OnDestroy() override;

  static void ProcessAuthentication(GameServicesClient::SignInStatus status);
  // An interactive sign-in.
  void SignIn();
  static void ShowLeaderboard(const std::string& lb_id);
  static void ShowLeaderboard();
  static void ShowAchievements();
  static void AddScoreToLeaderboard(const std::string& LeaderboardId, std::int64_t score);
  static void AddAchievement(const std::string& AchievementId, std::int64_t progress);
  static void AddIncrementAchievement(const std::string& AchievementId, int step);
  // Loads the top five of `l_id` for the period of GameSettings::leaderboardType
  // (0 weekly, 1 all time, 2 daily, anything else weekly).
  static void DisplayTop5InLeaderboard(const std::string& l_id);
  // The general loader: fills GameSettings::userNames with the first five names.
  static void DisplayLeaderboard();
  // The diagnostic listing of the endless board into GameSettings::testText.
  static void Test();
  static void LoadUsersAndDisplay(const GameServicesClient::LeaderboardQuery& lb);
  static std::string FindUser(const std::vector<GameServicesClient::Profile>& users,
                              const std::string& userid);

  // The period the endless menu's switch value stands for.
  static GameServicesClient::Period PeriodOfType(int type);

  // The provider in use; the local one unless a test or a port sets another.
  static GameServicesClient& Client();
  static void SetClient(std::unique_ptr<GameServicesClient> client);
  // The local provider when it is the one in use, else null.
  static LocalGameServices* Local();
  // Signed out, empty rows, the local provider afresh, no instance (tests).
  static void ResetState();

 private:
  static void SignInFor(bool interactive);
  // The local provider's views show the game's titles in the game's language.
  static void DescribeViews();
  static void TakeTopScores(const std::vector<GameServicesClient::Score>& scores);
};
