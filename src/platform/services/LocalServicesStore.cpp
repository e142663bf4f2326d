/*
 * Keeps players, score runs and achievements in a SQLite database, falling back to memory when the
 * disk file cannot be used. Open has to come first, as it sets the db_ that the reads and writes
 * share. Failed writes go to the log rather than to the caller. Reports are merged as they are
 * written, so a board holds runs and not single reports. The date functions need no database and
 * supply the day numbers that scores are filed under.
 */
#include "platform/services/LocalServicesStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/store/SafeFile.h"
#include "platform/store/SqlStatement.h"

namespace {
// AUTOINCREMENT makes run numbers grow with each insert, so ordering by run is ordering by time.
// IF NOT EXISTS lets the script run on every open.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(run INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL,"
    " player TEXT NOT NULL, score INTEGER NOT NULL, day INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores(board, score);"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL,"
    " unlocked INTEGER NOT NULL);";
}  // namespace

LocalServicesStore::~LocalServicesStore() { Close(); }

bool LocalServicesStore::Open(const std::filesystem::path& dir) {
  Close();
  dir_ = dir;
  const std::filesystem::path file = dir / databaseName;
  std::string error;
  // SQLite reads the file lazily, so damage often shows in CreateTables rather than in OpenFile;
  // both must succeed.
  if (OpenFile(file, &error) && CreateTables(&error)) {
    persistent_ = true;
    return true;
  }
  Close();
  // Never written over: the damaged file goes aside, and a fresh one starts.
  if (std::filesystem::exists(file)) {
    std::string moveError;
    auto moved = SafeFile::MoveAside(file, SafeFile::FreeDamagedIndex({file}), &moveError);
    Log::Error("Leaderboards in " + file.string() + " cannot be read (" + error + "); " +
               (moved ? "kept as " + moved->string() : "left in place: " + moveError));
    // The fresh file does persist, yet the result is false because the earlier records are no
    // longer in it.
    if (moved && OpenFile(file, &error) && CreateTables(&error)) {
      persistent_ = true;
      return false;
    }
  } else {
    Log::Error("Leaderboards cannot be kept in " + file.string() + ": " + error);
  }
  Close();
  OpenFile(":memory:", nullptr);
  CreateTables(nullptr);
  persistent_ = false;
  dir_ = dir;
  return false;
}

bool LocalServicesStore::OpenFile(const std::filesystem::path& file, std::string* error) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    if (error) *error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually hands back a handle even when opening fails, and it has to be closed; closing
    // null does nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

bool LocalServicesStore::CreateTables(std::string* error) {
  // Every report reaches the disk before the call returns. The tables come in one
  // transaction: one set of syncs on the first start, and never half a schema.
  if (!Execute("PRAGMA synchronous=FULL;", error) || !Execute("BEGIN;", error)) return false;
  if (Execute(kSchema, error) && Execute("COMMIT;", error)) return true;
  Execute("ROLLBACK;");
  return false;
}

void LocalServicesStore::Close() {
  sqlite3_close(db_);
  db_ = nullptr;
  persistent_ = false;
}

bool LocalServicesStore::Execute(const char* sql, std::string* error) {
  char* message = nullptr;
  if (!db_ || sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = message ? message : "no database";
    sqlite3_free(message);
    return false;
  }
  return true;
}

void LocalServicesStore::ReportFailure(const std::string& what) const {
  // sqlite3_errmsg describes the latest call on the connection, so report a failure before making
  // another.
  Log::Error("Leaderboards: " + what + " failed: " + (db_ ? sqlite3_errmsg(db_) : "no database"));
}

void LocalServicesStore::SavePlayer(const std::string& id, const std::string& name) {
  SqlStatement s(
      db_, "INSERT INTO players(id, name) VALUES(?, ?) ON CONFLICT(id) DO UPDATE SET name = excluded.name");
  if (s.BindText(1, id).BindText(2, name).Run() != SQLITE_DONE) ReportFailure("saving the player");
}

std::string LocalServicesStore::PlayerName(const std::string& id) const {
  SqlStatement s(db_, "SELECT name FROM players WHERE id = ?");
  s.BindText(1, id);
  return s.Step() == SQLITE_ROW ? s.ColumnText(0) : std::string();
}

void LocalServicesStore::AddScore(const std::string& board, const std::string& player, std::int64_t score,
                                  int day) {
  // Only the player's latest run on the board can be raised. On one day 50, 80, 30, 90 give two
  // runs: 50 rises to 80, then 30 starts another, which rises to 90. Reporting an equal score
  // again takes the update path and adds no row.
  SqlStatement last(
      db_, "SELECT run, score, day FROM scores WHERE board = ? AND player = ? ORDER BY run DESC LIMIT 1");
  last.BindText(1, board).BindText(2, player);
  if (last.Step() == SQLITE_ROW && last.ColumnInt64(1) <= score && last.ColumnInt64(2) == day) {
    SqlStatement raise(db_, "UPDATE scores SET score = ? WHERE run = ?");
    if (raise.BindInt64(1, score).BindInt64(2, last.ColumnInt64(0)).Run() != SQLITE_DONE)
      ReportFailure("keeping a score");
    return;
  }
  SqlStatement add(db_, "INSERT INTO scores(board, player, score, day) VALUES(?, ?, ?, ?)");
  if (add.BindText(1, board).BindText(2, player).BindInt64(3, score).BindInt64(4, day).Run() != SQLITE_DONE)
    ReportFailure("keeping a score");
}

std::vector<LocalServicesStore::Entry> LocalServicesStore::Entries(const std::string& board,
                                                                   int fromDay) const {
  std::vector<Entry> entries;
  SqlStatement s(
      db_, "SELECT player, score, day FROM scores WHERE board = ? AND day >= ? ORDER BY score DESC, run ASC");
  s.BindText(1, board).BindInt64(2, fromDay);
  while (s.Step() == SQLITE_ROW)
    entries.push_back({s.ColumnText(0), s.ColumnInt64(1), static_cast<int>(s.ColumnInt64(2))});
  return entries;
}

void LocalServicesStore::SetProgress(const std::string& id, double percent) {
  percent = std::clamp(percent, 0.0, 100.0);
  // ?2 is bound once and used twice. The two-argument max and the OR keep what was reached: with
  // 100 stored, a report of 40 leaves 100 and unlocked.
  SqlStatement s(
      db_,
      "INSERT INTO achievements(id, percent, unlocked) VALUES(?1, ?2, ?2 >= 100) ON CONFLICT(id) DO UPDATE"
      " SET percent = max(percent, excluded.percent), unlocked = unlocked OR excluded.unlocked");
  if (s.BindText(1, id).BindDouble(2, percent).Run() != SQLITE_DONE) ReportFailure("keeping an achievement");
}

void LocalServicesStore::AddSteps(const std::string& id, int steps) {
  std::optional<Achievement> now = AchievementState(id);
  // 95 percent plus 10 steps gives 105, which SetProgress clamps to 100 and unlocks. Negative
  // steps count as zero; an unknown achievement starts from 0.
  SetProgress(id, (now ? now->percent : 0.0) + std::max(steps, 0));
}

std::optional<LocalServicesStore::Achievement> LocalServicesStore::AchievementState(
    const std::string& id) const {
  SqlStatement s(db_, "SELECT percent, unlocked FROM achievements WHERE id = ?");
  s.BindText(1, id);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return Achievement{id, s.ColumnDouble(0), s.ColumnInt64(1) != 0};
}

int LocalServicesStore::DayNumber(int year, int month, int day) {
  // Days from civil dates (proleptic Gregorian), with the year starting in March.
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  // March counts as month 0, which puts a leap day at the end of the year; 153 is the number of
  // days in the five months from March to July.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 January 1970 becomes year 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 *
  // 146097 + 135080 - 719468 is 0.
  return era * 146097 + dayOfEra - 719468;
}

int LocalServicesStore::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int LocalServicesStore::WeekStart(int day) {
  // Day 0 gives 3, so its week starts on day -3. The second modulo handles days before 1970: day
  // -4 gives 6 and its week starts on -10.
  const int sinceMonday = ((day + 3) % 7 + 7) % 7;  // 1 January 1970 was a Thursday
  return day - sinceMonday;
}
