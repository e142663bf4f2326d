#include "services/GoogleManager.h"

#include "platform/services/LocalGameServices.h"

GoogleManager* GoogleManager::Instance = nullptr;
bool GoogleManager::isConnectedToGoogleServices = false;

namespace {
std::unique_ptr<GameServicesClient>& ClientSlot() {
  static std::unique_ptr<GameServicesClient> client = std::make_unique<LocalGameServices>();
  return client;
}
}  // namespace

void GoogleManager::Start() {
  Instance = this;
  Client().Activate();
  SignInFor(false);
}

void GoogleManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GoogleManager::ProcessAuthentication(GameServicesClient::SignInStatus status) {
  isConnectedToGoogleServices = status == GameServicesClient::SignInStatus::Success;
}

void GoogleManager::SignIn() { SignInFor(true); }

void GoogleManager::SignInFor(bool interactive) {
  Client().SignIn(interactive, &GoogleManager::ProcessAuthentication);
}

void GoogleManager::ShowLeaderboard(const std::string& lb_id) {
  if (isConnectedToGoogleServices)
    Client().ShowLeaderboardView(lb_id);
  else
    SignInFor(true);
}

void GoogleManager::ShowLeaderboard() { ShowLeaderboard(std::string()); }

void GoogleManager::ShowAchievements() {
  if (!Client().HasAchievements()) return;
  if (isConnectedToGoogleServices)
    Client().ShowAchievementsView();
  else
    SignInFor(true);
}

void GoogleManager::AddScoreToLeaderboard(const std::string& LeaderboardId, std::int64_t score) {
  if (isConnectedToGoogleServices) Client().ReportScore(LeaderboardId, score);
}

void GoogleManager::AddAchievement(const std::string& AchievementId, std::int64_t progress) {
  if (isConnectedToGoogleServices && Client().HasAchievements())
    Client().ReportProgress(AchievementId, static_cast<double>(progress));
}

GameServicesClient& GoogleManager::Client() { return *ClientSlot(); }

void GoogleManager::SetClient(std::unique_ptr<GameServicesClient> client) {
  ClientSlot() = client ? std::move(client) : std::make_unique<LocalGameServices>();
}

LocalGameServices* GoogleManager::Local() { return dynamic_cast<LocalGameServices*>(ClientSlot().get()); }

void GoogleManager::ResetState() {
  Instance = nullptr;
  isConnectedToGoogleServices = false;
  SetClient(nullptr);
}
