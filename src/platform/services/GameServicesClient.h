#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the game asks of a game-services provider. Answers arrive through the
// callbacks, always on the main thread.
class GameServicesClient {
 public:
  enum class SignInStatus { Success, InternalError, Canceled };
  using SignInCallback = std::function<void(SignInStatus)>;

  virtual ~GameServicesClient() = default;

  virtual void Activate() = 0;
  virtual void SignIn(bool interactive, SignInCallback answer) = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  virtual void ShowLeaderboardView(const std::string& leaderboardId) = 0;  // empty id: all leaderboards
  virtual void ShowAchievementsView() = 0;
  // Phones have an achievements service; a client without one drops progress.
  virtual bool HasAchievements() const = 0;
};
