/*
 * Answers the game's sign-in, leaderboard and achievement requests on the device itself. Reports,
 * sign-ins and requests to show a view are logged in calls first, then go to the SQLite store or
 * open a view. Score reads go through Ranked, which turns stored runs into ranked rows for one
 * period. Results are computed at once but handed over later: a closure holding its own copy of
 * the result is queued, and no callback fires until DeliverAnswers runs the queue.
 */
#include "platform/services/LocalGameServices.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Paths.h"
#include "platform/services/AchievementView.h"
#include "platform/services/LeaderboardView.h"

namespace {
constexpr std::size_t kNameLength = 24;  // characters a view row has room for

// Printable, trimmed and short: the name comes from outside the game.
std::string CleanName(std::string name) {
  // The cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative, count as
  // below 32 and be stripped from the name.
  name.erase(
      std::remove_if(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }),
      name.end());
  const auto first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  if (name.size() > kNameLength) {
    // If byte 24 continues a character, the cut moves back to where that character starts. With a
    // two-byte character in bytes 23 and 24, cut goes from 24 to 23 and the whole character is
    // dropped.
    std::size_t cut = kNameLength;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;  // whole UTF-8 characters
    name.resize(cut);
  }
  return name;
}

// First day a period covers, inclusive, since LocalServicesStore::Entries compares with >=. All
// time uses the lowest int, so no day number falls before it.
int PeriodStart(GameServicesClient::Period period, int today) {
  switch (period) {
    case GameServicesClient::Period::Daily:
      return today;
    case GameServicesClient::Period::Weekly:
      return LocalServicesStore::WeekStart(today);
    case GameServicesClient::Period::AllTime:
      break;
  }
  return INT32_MIN;
}
}  // namespace

LocalGameServices::LocalGameServices() : playerName(SystemUserName()) {}

// Tries the account's full name, then its login, then USER; a name that CleanName empties counts
// as missing and the next source is tried.
std::string LocalGameServices::SystemUserName() {
#ifndef __ANDROID__  // app users there are numbered accounts, not people
  if (const passwd* user = getpwuid(getuid())) {
    std::string full =
        user->pw_gecos
            ? CleanName(std::string(user->pw_gecos).substr(0, std::string(user->pw_gecos).find(',')))
            : "";
    if (!full.empty()) return full;
    if (std::string login = CleanName(user->pw_name ? user->pw_name : ""); !login.empty()) return login;
  }
  if (const char* env = std::getenv("USER"))
    if (std::string login = CleanName(env); !login.empty()) return login;
#endif
  return "Player";
}

LocalServicesStore& LocalGameServices::Store() {
  // A store that fell back to memory also counts as open on this folder, so it is kept; reopening
  // it on each call would lose its scores.
  if (!store_.IsOpen() || store_.Dir() != Paths::DataDir()) store_.Open(Paths::DataDir());
  return store_;
}

void LocalGameServices::Activate() {
  calls.push_back({"Activate", "", 0});
  Store().SavePlayer(playerId, playerName);
}

void LocalGameServices::SignIn(bool interactive, SignInCallback callback) {
  calls.push_back({"SignIn", "", interactive ? 1.0 : 0.0});
  // Copied now, so changing answer before the next delivery does not alter this reply.
  SignInStatus status = answer;
  if (status == SignInStatus::Success) Store().SavePlayer(playerId, playerName);
  if (callback) Later([callback, status] { callback(status); });
}

std::vector<GameServicesClient::Score> LocalGameServices::Ranked(const std::string& leaderboardId,
                                                                 Period period) {
  std::vector<Score> scores;
  int rank = 0;
  // Ranks simply count rows, so ties get different ranks: scores 300, 300, 200 become 1, 2, 3, the
  // earlier run first.
  for (const LocalServicesStore::Entry& e : Store().Entries(leaderboardId, PeriodStart(period, today())))
    scores.push_back({e.player, std::to_string(e.score), ++rank, e.score});
  return scores;
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, Start start, int rows, Collection,
                                   Period period, ScoresCallback callback) {
  std::vector<Score> all = Ranked(leaderboardId, period);
  std::size_t first = 0, count = static_cast<std::size_t>(std::max(rows, 0));
  // Half the page goes before the player's best row: at index 10 with 5 rows, first is 8 and the
  // page holds 8 to 12. A player without a score gets the top of the board.
  if (start == Start::PlayerCentered) {
    auto mine = std::find_if(all.begin(), all.end(), [](const Score& s) { return s.userId == playerId; });
    if (mine != all.end())
      first =
          static_cast<std::size_t>(std::max<long>(0, (mine - all.begin()) - static_cast<long>(count / 2)));
  }
  // Both ends are clamped to the list, so a short board gives a short page, and zero or negative
  // rows an empty one.
  std::vector<Score> page(all.begin() + static_cast<long>(std::min(first, all.size())),
                          all.begin() + static_cast<long>(std::min(first + count, all.size())));
  if (callback) Later([callback, page] { callback(page); });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback callback) {
  std::vector<Profile> profiles;
  for (const std::string& id : userIds) {
    // Repeated ids are answered once and unknown ones left out, so the result can be shorter than
    // the request.
    if (std::any_of(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.id == id; })) continue;
    std::string name = Store().PlayerName(id);
    if (!name.empty()) profiles.push_back({id, name});
  }
  if (callback) Later([callback, profiles] { callback(profiles); });
}

void LocalGameServices::LoadQuery(const std::string& leaderboardId, Period period, Collection collection,
                                  QueryCallback callback) {
  LeaderboardQuery query{leaderboardId, period, collection, leaderboardId, Ranked(leaderboardId, period)};
  for (const Board& b : catalogue_.boards)
    if (b.id == leaderboardId) query.title = b.title;
  if (callback) Later([callback, query] { callback(query); });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  calls.push_back({"Score", leaderboardId, static_cast<double>(score)});
  Store().AddScore(leaderboardId, playerId, score, today());
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
  calls.push_back({"Progress", achievementId, percent});
  Store().SetProgress(achievementId, percent);
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps) {
  calls.push_back({"Increment", achievementId, static_cast<double>(steps)});
  Store().AddSteps(achievementId, steps);
}

void LocalGameServices::ShowLeaderboardView(const std::string& leaderboardId) {
  calls.push_back({"ShowLeaderboard", leaderboardId, 0});
  LeaderboardView::Open(*this, leaderboardId);
}

void LocalGameServices::ShowAchievementsView() {
  calls.push_back({"ShowAchievements", "", 0});
  AchievementView::Open(*this);
}

void LocalGameServices::DeliverAnswers() {
  // Answers may ask again; those wait for the next frame.
  std::vector<std::function<void()>> ready;
  // Swapping first lets an answer call Later, which grows pending_, without invalidating the loop
  // below.
  ready.swap(pending_);
  for (auto& answer : ready) answer();
}

std::vector<LocalGameServices::Call> LocalGameServices::CallsOf(const std::string& kind) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}
