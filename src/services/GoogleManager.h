#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/GameServicesClient.h"

class LocalGameServices;

// The game's side of the game services: sign-in on its first frame, and the
// static reports and views the rest of the game calls. Nothing in play
// depends on an answer: while signed out, reports are dropped and the views
// ask for a sign-in instead.
class GoogleManager : public Component {
 public:
  static GoogleManager* Instance;           // the component, from its first frame
  static bool isConnectedToGoogleServices;  // the last sign-in succeeded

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

  // The provider in use; the local one unless a test or a port sets another.
  static GameServicesClient& Client();
  static void SetClient(std::unique_ptr<GameServicesClient> client);
  // The local provider when it is the one in use, else null.
  static LocalGameServices* Local();
  // Signed out, the local provider afresh, no instance (tests).
  static void ResetState();

 private:
  static void SignInFor(bool interactive);
};
