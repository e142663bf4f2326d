#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the game asks of a game-services provider (sign-in, leaderboards,
// achievements and the provider's own views). Answers arrive through the
// callbacks, always on the main thread: a provider that works elsewhere hands
// them over in DeliverAnswers, which the engine calls once a frame.
class GameServicesClient {
 public:
  enum class SignInStatus { Success, InternalError, Canceled };
  enum class Period { Daily, Weekly, AllTime };
  enum class Start { TopScores, PlayerCentered };
  enum class Collection { Public, Social };

  struct Score {
    std::string userId;
    std::string formattedValue;  // as the provider shows it
    int rank = 0;                // 1 for the best
    std::int64_t value = 0;
    bool operator==(const Score&) const = default;
  };
  struct Profile {
    std::string id;
    std::string userName;
    bool operator==(const Profile&) const = default;
  };
  // A leaderboard with its title and the scores of one period, as one object.
  struct LeaderboardQuery {
    std::string leaderboardId;
    Period period = Period::AllTime;
    Collection collection = Collection::Public;
    std::string title;
    std::vector<Score> scores;
  };

  using SignInCallback = std::function<void(SignInStatus)>;
  using ScoresCallback = std::function<void(const std::vector<Score>&)>;
  using ProfilesCallback = std::function<void(const std::vector<Profile>&)>;
  using QueryCallback = std::function<void(const LeaderboardQuery&)>;

  virtual ~GameServicesClient() = default;

  virtual void Activate() = 0;
  virtual void SignIn(bool interactive, SignInCallback answer) = 0;
  virtual void LoadScores(const std::string& leaderboardId, Start start, int rows, Collection collection,
                          Period period, ScoresCallback answer) = 0;
  virtual void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback answer) = 0;
  virtual void LoadQuery(const std::string& leaderboardId, Period period, Collection collection,
                         QueryCallback answer) = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int steps) = 0;
  virtual void ShowLeaderboardView(const std::string& leaderboardId) = 0;  // empty id: all leaderboards
  virtual void ShowAchievementsView() = 0;
  // Phones have an achievements service; a client without one drops progress.
  virtual bool HasAchievements() const = 0;
  // Hands over the answers that are ready; main thread, once a frame.
  virtual void DeliverAnswers() {}
};
