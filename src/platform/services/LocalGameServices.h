#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/GameServicesClient.h"
#include "platform/services/LocalServicesStore.h"

// The provider of this build: the device's player, signed in without asking,
// with leaderboards and achievements kept in SQLite on the device and shown
// as in-game screens. Answers come on the next frame, through
// DeliverAnswers, as a network provider's would. Every call is also kept in
// order, so the level outcome and the views can be checked.
class LocalGameServices : public GameServicesClient {
 public:
  struct Call {
    std::string kind;  // "Activate", "SignIn", "Score", "Progress", "Increment", "ShowLeaderboard",
                       // "ShowAchievements"
    std::string id;    // leaderboard or achievement identifier; empty where none applies
    double value = 0;  // score, progress percentage or steps; 1 for an interactive sign-in
    bool operator==(const Call&) const = default;
  };
  // What the views show: titles of the boards and achievements the game has,
  // in the order it lists them, and the words of the view in its language.
  struct Board {
    std::string id;
    std::string title;
  };
  struct AchievementInfo {
    std::string id;
    std::string title;
  };
  struct ViewTexts {
    std::string daily = "Daily", weekly = "Weekly", allTime = "All Time";
    std::string noScores = "No scores yet.";
    std::string achievements = "Achievements";
    std::string locked = "Locked", unlocked = "Unlocked";
  };
  struct Catalogue {
    std::vector<Board> boards;
    std::vector<AchievementInfo> achievements;
    ViewTexts texts;
  };

  static constexpr const char* playerId = "device";

  LocalGameServices();

  SignInStatus answer = SignInStatus::Success;  // what the next sign-ins answer
  bool achievements = true;                     // the provider keeps achievements
  std::vector<Call> calls;
  std::string playerName;                                   // the device's user, or "Player"
  std::function<int()> today = &LocalServicesStore::Today;  // local day number

  void Activate() override;
  void SignIn(bool interactive, SignInCallback answer) override;
  void LoadScores(const std::string& leaderboardId, Start start, int rows, Collection collection,
                  Period period, ScoresCallback answer) override;
  void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback answer) override;
  void LoadQuery(const std::string& leaderboardId, Period period, Collection collection,
                 QueryCallback answer) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  void IncrementAchievement(const std::string& achievementId, int steps) override;
  void ShowLeaderboardView(const std::string& leaderboardId) override;
  void ShowAchievementsView() override;
  bool HasAchievements() const override { return achievements; }
  void DeliverAnswers() override;

  void SetCatalogue(Catalogue catalogue) { catalogue_ = std::move(catalogue); }
  const Catalogue& GetCatalogue() const { return catalogue_; }
  // Ranked rows of a board for one period (what the views and loads read).
  std::vector<Score> Ranked(const std::string& leaderboardId, Period period);
  // The tables, opened on the data folder on first use (and again when it changes).
  LocalServicesStore& Store();

  // The calls of one kind, in order.
  std::vector<Call> CallsOf(const std::string& kind) const;
  // The user's name as the system knows it, or "Player".
  static std::string SystemUserName();

 private:
  void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

  LocalServicesStore store_;
  Catalogue catalogue_;
  std::vector<std::function<void()>> pending_;
};
