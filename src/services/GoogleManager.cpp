/*
 * Connects the game to the game-services client: sign-in, score and achievement reports, views and
 * leaderboard loads. The sign-in callback sets isConnectedToGoogleServices, which gates the
 * reports and views but not the loads. Loads run in two steps, first the scores and then the
 * profiles of their user ids, and the second callback joins both by id. Results land in static
 * members or in GameSettings, where they can be read later. Views are preceded by DescribeViews,
 * which hands titles to the local client when that is the one in use.
 */
#include "services/GoogleManager.h"

#include <algorithm>
#include <map>

#include "localisation/World.h"
#include "platform/core/Log.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "services/GameServiceIds.h"
#include "state/GameSettings.h"

using Period = GameServicesClient::Period;
using Score = GameServicesClient::Score;
using Profile = GameServicesClient::Profile;

GoogleManager* GoogleManager::Instance = nullptr;
bool GoogleManager::isConnectedToGoogleServices = false;
std::array<std::string, GoogleManager::topRows> GoogleManager::playerScore;
std::array<std::string, GoogleManager::topRows> GoogleManager::userName;
int GoogleManager::scoreLoaded = 0;
std::string GoogleManager::leaderboardID;
int GoogleManager::leaderboardStart = 1;
int GoogleManager::scoresToDisplay = 100;
int GoogleManager::leaderboardType = 1;
int GoogleManager::leaderboardTimeSpan = 3;

namespace {
// The numbers differ from PeriodOfType: 1 is daily here but all time there, and 2 is weekly here
// but daily there, so the two are not interchangeable.
Period PeriodOfTimeSpan(int timeSpan) {
  return timeSpan == 1 ? Period::Daily : timeSpan == 2 ? Period::Weekly : Period::AllTime;
}

// Keeps score order and duplicates, so index i of the result belongs to scores[i]; a count beyond
// the list is cut to its size.
std::vector<std::string> UserIds(const std::vector<Score>& scores, std::size_t count) {
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < std::min(count, scores.size()); ++i) ids.push_back(scores[i].userId);
  return ids;
}

std::map<std::string, std::string> NamesById(const std::vector<Profile>& profiles) {
  std::map<std::string, std::string> names;
  // emplace keeps the first name when an id occurs twice.
  for (const Profile& p : profiles) names.emplace(p.id, p.userName);
  return names;
}
}  // namespace

void GoogleManager::Start() {
  Instance = this;
  // An id chosen before the first frame is kept.
  if (leaderboardID.empty()) leaderboardID = GameServiceIds::leaderboard_endless_mode();
  Client().Activate();
  SignInFor(false);
}

void GoogleManager::OnDestroy() {
  // A newer instance may have taken the pointer already, and it must stay registered.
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
  // The sign-in ends this call: its callback only records the status, so the view has to be
  // requested again afterwards.
  if (!isConnectedToGoogleServices) return SignInFor(true);
  DescribeViews();
  Client().ShowLeaderboardView(lb_id);
}

void GoogleManager::ShowLeaderboard() { ShowLeaderboard(std::string()); }

void GoogleManager::ShowAchievements() {
  // Checked before the sign-in, so a client without achievements does not prompt for nothing.
  if (!Client().HasAchievements()) return;
  if (!isConnectedToGoogleServices) return SignInFor(true);
  DescribeViews();
  Client().ShowAchievementsView();
}

void GoogleManager::AddScoreToLeaderboard(const std::string& LeaderboardId, std::int64_t score) {
  if (isConnectedToGoogleServices) Client().ReportScore(LeaderboardId, score);
}

void GoogleManager::AddAchievement(const std::string& AchievementId, std::int64_t progress) {
  if (isConnectedToGoogleServices && Client().HasAchievements())
    Client().ReportProgress(AchievementId, static_cast<double>(progress));
}

void GoogleManager::AddIncrementAchievement(const std::string& AchievementId, int step) {
  if (isConnectedToGoogleServices) Client().IncrementAchievement(AchievementId, step);
}

Period GoogleManager::PeriodOfType(int type) {
  switch (type) {
    case 1:
      return Period::AllTime;
    case 2:
      return Period::Daily;
    default:
      return Period::Weekly;  // 0, and whatever else a store may hold
  }
}

void GoogleManager::DisplayTop5InLeaderboard(const std::string& l_id) {
  const Period period = PeriodOfType(GameSettings::leaderboardType);
  // Set before the request, since a client that answers within the call would otherwise have its
  // result overwritten by 0.
  scoreLoaded = 0;
  Client().LoadScores(l_id, GameServicesClient::Start::TopScores, topRows,
                      GameServicesClient::Collection::Public, period, &GoogleManager::TakeTopScores);
}

// Stores the scores at once and the names when a second request answers, so scoreLoaded can be 1
// before the names are in. Three scores fill rows 0..2 and clear 3..4; an empty answer changes no
// row and sets 2.
void GoogleManager::TakeTopScores(const std::vector<Score>& scores) {
  const std::size_t rows = std::min<std::size_t>(scores.size(), topRows);
  if (rows > 0) {
    for (std::size_t i = 0; i < rows; ++i) playerScore[i] = scores[i].formattedValue;
    // Rows an earlier, longer list left behind would show someone else's score.
    for (std::size_t i = rows; i < topRows; ++i) playerScore[i].clear(), userName[i].clear();
    scoreLoaded = 1;
    Log::Info("Counter: " + std::to_string(scores.size()));
  } else {
    scoreLoaded = 2;
  }
  std::vector<std::string> ids = UserIds(scores, rows);
  // ids is captured by copy because the callback may run after this function has returned; it
  // holds at most topRows entries, which keeps userName[i] in range.
  Client().LoadUsers(ids, [ids](const std::vector<Profile>& profiles) {
    Log::Info("User Counter: " + std::to_string(profiles.size()));
    // By id, not by arrival: one player may hold several rows, and profiles
    // need not come back in the order asked.
    std::map<std::string, std::string> names = NamesById(profiles);
    for (std::size_t i = 0; i < ids.size(); ++i)
      userName[i] = names.count(ids[i]) ? names[ids[i]] : std::string();
  });
}

void GoogleManager::DisplayLeaderboard() {
  const std::string id = leaderboardID.empty() ? GameServiceIds::leaderboard_endless_mode() : leaderboardID;
  const auto start = leaderboardStart == 2 ? GameServicesClient::Start::PlayerCentered
                                           : GameServicesClient::Start::TopScores;
  const auto collection =
      leaderboardType == 2 ? GameServicesClient::Collection::Social : GameServicesClient::Collection::Public;
  Client().LoadScores(id, start, scoresToDisplay, collection, PeriodOfTimeSpan(leaderboardTimeSpan),
                      [](const std::vector<Score>& scores) {
                        std::vector<std::string> ids = UserIds(scores, scores.size());
                        // The outer callback's locals are gone if this one runs later, hence the
                        // copy of ids.
                        Client().LoadUsers(ids, [ids](const std::vector<Profile>& profiles) {
                          std::map<std::string, std::string> names = NamesById(profiles);
                          // Only grows the list, so the writes below stay in range; with two
                          // scores, entries 2..4 keep what they held.
                          if (GameSettings::userNames.size() < topRows)
                            GameSettings::userNames.resize(topRows);
                          for (std::size_t i = 0; i < std::min<std::size_t>(ids.size(), topRows); ++i)
                            GameSettings::userNames[i] = names.count(ids[i]) ? names[ids[i]] : std::string();
                        });
                      });
}

void GoogleManager::Test() {
  Client().LoadQuery(GameServiceIds::leaderboard_endless_mode(), Period::AllTime,
                     GameServicesClient::Collection::Public, &GoogleManager::LoadUsersAndDisplay);
}

void GoogleManager::LoadUsersAndDisplay(const GameServicesClient::LeaderboardQuery& lb) {
  Client().LoadUsers(UserIds(lb.scores, lb.scores.size()), [lb](const std::vector<Profile>& users) {
    std::string text = "Leaderboard loading: " + lb.title + " count = " + std::to_string(lb.scores.size());
    for (const Score& s : lb.scores) text += "\n" + s.formattedValue + " by " + FindUser(users, s.userId);
    GameSettings::testText = text;
  });
}

// The marked id in place of a name still tells rows apart when a profile did not come back.
std::string GoogleManager::FindUser(const std::vector<Profile>& users, const std::string& userid) {
  for (const Profile& p : users)
    if (p.id == userid) return p.userName;
  return "**unk_" + userid + "**";
}

void GoogleManager::DescribeViews() {
  LocalGameServices* local = Local();
  // With any other client Local returns null, and the titles below are not built.
  if (!local) return;
  LocalGameServices::Catalogue c;
  c.boards = {{GameServiceIds::leaderboard_singleplayer_progress(),
               World::TextOr("TXT_SINGLEPLAYER", "Single-Player")},
              {GameServiceIds::leaderboard_coop_progress(), World::TextOr("TXT_COOP", "Co-Op")},
              {GameServiceIds::leaderboard_endless_mode(), World::TextOr("TXT_ENDLESS", "Endless")}};
  const std::string level = World::TextOr("TXT_LEVEL", "Level");
  // Yields 50 entries, n = 10 to 500, stepping through just the multiples of ten for which
  // Achievement has an identifier.
  for (int n = 10; n <= GameServiceIds::achievementCount * 10; n += 10)
    c.achievements.push_back({GameServiceIds::Achievement(n), level + " " + std::to_string(n)});
  c.texts.daily = World::TextOr("TXT_DAILY", "Daily");
  c.texts.weekly = World::TextOr("TXT_WEEKLY", "Weekly");
  c.texts.allTime = World::TextOr("TXT_OVERALL", "All Time");
  c.texts.noScores = World::TextOr("TXT_NOSCORES3", "No scores yet. Be the first!");
  c.texts.locked = World::TextOr("TXT_LOCKED", "Locked!");
  local->SetCatalogue(std::move(c));
}

GameServicesClient& GoogleManager::Client() { return GameServices::Client(); }

void GoogleManager::SetClient(std::unique_ptr<GameServicesClient> client) {
  GameServices::SetClient(std::move(client));
}

LocalGameServices* GoogleManager::Local() {
  // The pointer form of dynamic_cast gives null for another type instead of throwing.
  return dynamic_cast<LocalGameServices*>(&GameServices::Client());
}

void GoogleManager::ResetState() {
  Instance = nullptr;
  isConnectedToGoogleServices = false;
  playerScore = {};
  userName = {};
  scoreLoaded = 0;
  // Empty again, so the next Start picks the endless board; the four values after it repeat the
  // initial ones at the top and must change with them.
  leaderboardID.clear();
  leaderboardStart = 1;
  scoresToDisplay = 100;
  leaderboardType = 1;
  leaderboardTimeSpan = 3;
  SetClient(nullptr);
}
