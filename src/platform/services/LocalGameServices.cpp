#include "platform/services/LocalGameServices.h"

void LocalGameServices::Activate() { calls.push_back({"Activate", "", 0}); }

void LocalGameServices::SignIn(bool interactive, SignInCallback callback) {
  calls.push_back({"SignIn", "", interactive ? 1.0 : 0.0});
  if (callback) callback(answer);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  calls.push_back({"Score", leaderboardId, static_cast<double>(score)});
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
  calls.push_back({"Progress", achievementId, percent});
}

void LocalGameServices::ShowLeaderboardView(const std::string& leaderboardId) {
  calls.push_back({"ShowLeaderboard", leaderboardId, 0});
}

void LocalGameServices::ShowAchievementsView() { calls.push_back({"ShowAchievements", "", 0}); }

std::vector<LocalGameServices::Call> LocalGameServices::CallsOf(const std::string& kind) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}
