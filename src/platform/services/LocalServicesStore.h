#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The local provider's leaderboards, achievements and player names: SQLite
// tables in a database of their own beside the preference store. A board
// keeps the player's runs: reports that do not fall, on one day, are one run
// (its best so far); a lower report or a new day starts the next run, so the
// board shows the player's own earlier runs. Days are local calendar days
// counted from 1 January 1970. Main thread only.
class LocalServicesStore {
 public:
  static constexpr const char* databaseName = "gameservices.db";

  struct Entry {
    std::string player;  // player id
    std::int64_t score = 0;
    int day = 0;  // of the run's last report
    bool operator==(const Entry&) const = default;
  };
  struct Achievement {
    std::string id;
    double percent = 0;  // 0..100
    bool unlocked = false;
  };

  LocalServicesStore() = default;
  ~LocalServicesStore();
  LocalServicesStore(const LocalServicesStore&) = delete;
  LocalServicesStore& operator=(const LocalServicesStore&) = delete;

  // Opens or creates the database in `dir`. A file that cannot be read is
  // moved aside and reported; when nothing can be kept on disk the tables
  // live in memory for this run. False in both of those cases.
  bool Open(const std::filesystem::path& dir);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  bool IsPersistent() const { return db_ && persistent_; }
  const std::filesystem::path& Dir() const { return dir_; }

  void SavePlayer(const std::string& id, const std::string& name);
  std::string PlayerName(const std::string& id) const;  // empty when unknown

  void AddScore(const std::string& board, const std::string& player, std::int64_t score, int day);
  // The runs of a board on or after `fromDay`, best first; a tie keeps the earlier run first.
  std::vector<Entry> Entries(const std::string& board, int fromDay) const;

  // Progress only rises; 100 % unlocks for good.
  void SetProgress(const std::string& id, double percent);
  void AddSteps(const std::string& id, int steps);  // one step is one percent
  std::optional<Achievement> AchievementState(const std::string& id) const;

  // Day numbers: local calendar days since 1 January 1970.
  static int DayNumber(int year, int month, int day);
  static int Today();             // on the device's clock
  static int WeekStart(int day);  // the Monday of that day's week

 private:
  bool OpenFile(const std::filesystem::path& file, std::string* error);
  bool CreateTables(std::string* error);
  bool Execute(const char* sql, std::string* error = nullptr);
  void ReportFailure(const std::string& what) const;

  std::filesystem::path dir_;
  sqlite3* db_ = nullptr;
  bool persistent_ = false;
};
