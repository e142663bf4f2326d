#pragma once

#include <string>
#include <vector>

#include "platform/services/GameServicesClient.h"

// The provider of this build: it signs the device's player in at once and
// keeps every call it receives, in order, so the level outcome and the views
// can be checked without a network.
class LocalGameServices : public GameServicesClient {
 public:
  struct Call {
    std::string kind;  // "Activate", "SignIn", "Score", "Progress", "ShowLeaderboard", "ShowAchievements"
    std::string id;    // leaderboard or achievement identifier; empty where none applies
    double value = 0;  // score or progress percentage; 1 for an interactive sign-in
    bool operator==(const Call&) const = default;
  };

  SignInStatus answer = SignInStatus::Success;  // what the next sign-ins answer
  bool achievements = true;                     // the provider keeps achievements
  std::vector<Call> calls;

  void Activate() override;
  void SignIn(bool interactive, SignInCallback answer) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  void ShowLeaderboardView(const std::string& leaderboardId) override;
  void ShowAchievementsView() override;
  bool HasAchievements() const override { return achievements; }

  // The calls of one kind, in order.
  std::vector<Call> CallsOf(const std::string& kind) const;
};
