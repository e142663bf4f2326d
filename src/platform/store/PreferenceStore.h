#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/DataFolderLock.h"
#include "platform/store/StoredValue.h"
#include "platform/store/ValueSealer.h"

struct sqlite3;

// The player's progress and settings: typed values by key in one SQLite
// database, each value sealed under a key file kept beside it. Every write
// is its own durable transaction, so a crash loses nothing already written.
// Reads come from memory. Main thread only.
class PreferenceStore {
 public:
  static constexpr const char* databaseName = "prefs.db";
  static constexpr const char* keyFileName = "prefs.key";

  // The game's store; the engine opens it on the data folder at start-up.
  static PreferenceStore& Instance();

  PreferenceStore() = default;
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Opens or creates the store in `dir`. Damaged files are moved aside and
  // the store starts empty; a value that does not open is set aside alone.
  // False when nothing can be kept on disk (another copy owns the folder, a
  // file may not be read or written): the values that can be read are, the
  // files stay as they are, and what is set lasts for this run only.
  bool Open(const std::filesystem::path& dir);
  void Close();
  bool IsPersistent() const { return db_ != nullptr; }

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool GetBool(std::string_view key, bool fallback = false) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Values that belong together (a first start's whole set) written in one
  // transaction: they reach the disk together, with one sync instead of one
  // per value, when the last open batch ends. Batches nest.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PreferenceStore& store_;
  };

  // Every key with its value as text, sorted by key.
  std::vector<std::pair<std::string, std::string>> Entries() const;

 private:
  enum class DbState { Ok, NotReadable, ValuesUnreadable, Unavailable };

  DbState PrepareKey(std::string* error);
  DbState OpenDatabase(std::string* error);
  DbState LoadValues(std::string* error);
  int ReadRows(std::vector<std::string>& unreadable);
  bool SetAside(const std::string& key, std::string* error);
  bool ReadWithoutSaving();
  bool MoveAside(bool database, bool keyFile, const std::string& reason);
  void CloseDatabase();
  void BeginBatch();
  void EndBatch();
  void Write(std::string_view key, StoredValue value);
  void ReportWriteFailure(std::string_view key, const std::string& why);
  std::filesystem::path DbPath() const { return dir_ / databaseName; }
  std::filesystem::path KeyPath() const { return dir_ / keyFileName; }

  std::filesystem::path dir_;
  sqlite3* db_ = nullptr;
  ValueSealer sealer_;
  DataFolderLock lock_;
  std::map<std::string, StoredValue, std::less<>> values_;
  bool keyLoaded_ = false;  // the key came from an existing file, not made now
  bool reportedClosed_ = false;
  int batchDepth_ = 0;
  bool inTransaction_ = false;
};
