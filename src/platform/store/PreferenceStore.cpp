/*
 * Keeps typed values in values_ and, while the database is open, carries changes over to it as
 * sealed blobs. Open goes in a fixed order: folder lock, key file, database, rows. Damage moves
 * files aside for a fresh start; other failures leave the store memory-only. A null db_ marks that
 * state: getters go on answering from values_, while setters and deletes change values_ and go
 * through ReportWriteFailure. Close commits an open batch, forgets the values and gives up the
 * lock last.
 */
#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/store/SafeFile.h"
#include "platform/store/SqlStatement.h"

namespace fs = std::filesystem;

namespace {
// Files SQLite may keep beside the database; a damaged database takes them along,
// since a journal left behind would be replayed into the fresh one.
constexpr const char* companions[] = {"-journal", "-wal", "-shm"};

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

fs::path WithSuffix(fs::path p, const char* suffix) {
  p += suffix;
  return p;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
  static PreferenceStore store;
  return store;
}

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const fs::path& dir) {
  Close();
  dir_ = dir;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string error;
  switch (lock_.Acquire(dir_, &error)) {
    case DataFolderLock::State::HeldByOther:
      Log::Warning("Another copy of the game is using " + dir_.string() + ": this one plays without saving");
      reportedClosed_ = true;  // that line says it all: none for each write
      return ReadWithoutSaving();
    case DataFolderLock::State::Unavailable:
      Log::Error("Preferences in " + dir_.string() + " cannot be saved: " + error +
                 "; playing without saving");
      return ReadWithoutSaving();
    case DataFolderLock::State::Owned:
      break;
  }
  DbState state = PrepareKey(&error);
  if (state == DbState::Ok) state = OpenDatabase(&error);
  // NotReadable sends only the database aside. ValuesUnreadable takes the key along if it came
  // from a file; a key made during this Open is new and stays.
  if (state == DbState::NotReadable || state == DbState::ValuesUnreadable) {
    // No value opens: the key may be the damaged half, so both go aside together.
    bool withKey = state == DbState::ValuesUnreadable && keyLoaded_;
    // The handle is closed before its files are renamed, and the values are dropped so the second
    // try starts empty.
    CloseDatabase();
    values_.clear();
    // There is one new try only: if it fails too, the store stays memory-only. A new key is made
    // only after the old one has moved away.
    if (MoveAside(true, withKey, error) && (!withKey || sealer_.CreateNew(KeyPath(), &error)))
      state = OpenDatabase(&error);
    else
      state = DbState::Unavailable;
  }
  if (state != DbState::Ok) {
    // Values read so far stay for this run; nothing on disk is touched.
    if (!error.empty()) Log::Error("Preferences in " + dir_.string() + " cannot be saved: " + error);
    CloseDatabase();
    return false;
  }
  reportedClosed_ = false;
  return true;
}

// Works with Load and a read-only handle, so neither the key nor the database is created here.
// Rows that do not open are skipped, not set aside. The result is false even when values were
// read, since nothing will be saved.
bool PreferenceStore::ReadWithoutSaving() {
  // Another copy may be writing: read what opens, change nothing, report nothing more.
  if (sealer_.Load(KeyPath()) == ValueSealer::KeyState::Loaded &&
      sqlite3_open_v2(DbPath().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    std::vector<std::string> unreadable;
    ReadRows(unreadable);
  }
  CloseDatabase();
  return false;
}

// The lock goes last: released earlier, another copy could take the folder while this one is still
// committing.
void PreferenceStore::Close() {
  CloseDatabase();
  values_.clear();
  lock_.Release();
}

// Closing with a transaction open would roll it back, so a batch still running is committed first.
// Clearing inTransaction_ makes its later EndBatch do nothing. sqlite3_close accepts null, so a
// second call is harmless.
void PreferenceStore::CloseDatabase() {
  if (inTransaction_) SqlStatement(db_, "COMMIT").Run();
  inTransaction_ = false;
  sqlite3_close(db_);
  db_ = nullptr;
}

PreferenceStore::DbState PreferenceStore::PrepareKey(std::string* error) {
  auto state = sealer_.LoadOrCreate(KeyPath(), error);
  // False for a key made just now. If no row then opens with it, Open sends only the database
  // aside and keeps this key.
  keyLoaded_ = state == ValueSealer::KeyState::Loaded;
  if (state == ValueSealer::KeyState::Unreadable) {
    *error = KeyPath().string() + " cannot be read (" + *error + "); it and the values are left as they are";
    return DbState::Unavailable;
  }
  if (state == ValueSealer::KeyState::Damaged) {
    // Whatever the database holds was sealed under the lost key.
    if (!MoveAside(Exists(DbPath()), true, *error)) return DbState::Unavailable;
    error->clear();
    state = sealer_.CreateNew(KeyPath(), error) ? ValueSealer::KeyState::Created
                                                : ValueSealer::KeyState::Unwritable;
  }
  if (state == ValueSealer::KeyState::Unwritable) {
    Log::Error("Preference key " + KeyPath().string() + " cannot be saved: " + *error);
    // Cleared because the cause is logged here; Open logs whatever is still in error.
    error->clear();
    return DbState::Unavailable;
  }
  return DbState::Ok;
}

// The database and the key are taken as asked, with no check that they exist, so the caller has to
// know; companions join only if present. The number must be free for all five names, moved or not:
// if prefs.db.damaged-1 exists, the set gets at least 2, even with prefs.key.damaged-1 free.
bool PreferenceStore::MoveAside(bool database, bool keyFile, const std::string& reason) {
  std::vector<fs::path> all = {DbPath(), KeyPath()}, files;
  for (const char* suffix : companions) all.push_back(WithSuffix(DbPath(), suffix));
  for (const auto& file : all) {
    bool isKey = file == KeyPath();
    if ((isKey ? keyFile : database) && (file == DbPath() || isKey || Exists(file))) files.push_back(file);
  }
  // One number for the whole set, so the files that belong together stay recognisable.
  int index = SafeFile::FreeDamagedIndex(all);
  for (const auto& file : files) {
    std::string error;
    auto moved = SafeFile::MoveAside(file, index, &error);
    if (!moved) {
      Log::Error("Preferences stay unsaved: " + error);
      return false;
    }
    Log::Warning("Unreadable preference file " + file.string() + " (" + reason + ") moved to " +
                 moved->string() + "; starting on defaults");
  }
  return true;
}

namespace {
// Busy, I/O and permission failures say nothing about the file's contents:
// such a file is left where it is. Anything else means it is not ours.
bool LeavesFileAlone(int code) {
  // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_READ is
  // 266, and 266 & 0xff is 10, SQLITE_IOERR, so it is in the list. SQLITE_CORRUPT and
  // SQLITE_NOTADB fall to the default.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}
}  // namespace

PreferenceStore::DbState PreferenceStore::OpenDatabase(std::string* error) {
  int code = sqlite3_open_v2(DbPath().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // sqlite3_open_v2 gives a handle even when it fails, unless memory ran out; then db_ is null and
  // the text comes from the code.
  auto failed = [&](int c) {
    *error = DbPath().string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(c));
    return LeavesFileAlone(c) ? DbState::Unavailable : DbState::NotReadable;
  };
  if (code != SQLITE_OK) return failed(code);
  sqlite3_busy_timeout(db_, 2000);
  // SQLite falls back to a read-only handle when the file cannot be opened for writing, so
  // SQLITE_OK above does not prove that it can be written.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // Not ours to write (another user's file, say): not damage either. Read it, leave it.
    std::vector<std::string> unreadable;
    ReadRows(unreadable);
    *error = DbPath().string() + " may not be written: it is left as it is and this run plays without saving";
    return DbState::Unavailable;
  }
  // A rollback journal keeps every committed write in the one file; FULL syncs it before returning.
  for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"})
    if ((code = SqlStatement(db_, sql).Run()) != SQLITE_DONE) return failed(code);
  // The answer is one row "ok" for a sound file, otherwise descriptions of the damage; the first
  // row is enough to tell.
  SqlStatement check(db_, "PRAGMA quick_check");
  if ((code = check.Step()) != SQLITE_ROW) return failed(code);
  if (check.ColumnText(0) != "ok") {
    *error = DbPath().string() + ": " + check.ColumnText(0);
    return DbState::NotReadable;
  }
  code = SqlStatement(db_,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)")
             .Run();
  if (code != SQLITE_DONE) return failed(code);
  ::chmod(DbPath().c_str(), ValueSealer::keyFileMode);
  return LoadValues(error);
}

// Every row that opens goes into values_; the keys of the others into `unreadable`.
int PreferenceStore::ReadRows(std::vector<std::string>& unreadable) {
  SqlStatement select(db_, "SELECT key, value FROM prefs");
  int code;
  // A row is unreadable in two ways: its seal does not open, or the opened text does not decode
  // for this key. The returned code is SQLITE_DONE only if the loop got through all rows.
  while ((code = select.Step()) == SQLITE_ROW) {
    std::string key = select.ColumnText(0);
    auto plain = sealer_.Open(select.ColumnBlob(1));
    auto value = plain ? StoredValue::Decode(key, *plain) : std::nullopt;
    if (value)
      values_.insert_or_assign(std::move(key), std::move(*value));
    else
      unreadable.push_back(std::move(key));
  }
  return code;
}

PreferenceStore::DbState PreferenceStore::LoadValues(std::string* error) {
  std::vector<std::string> unreadable;
  int code = ReadRows(unreadable);
  if (code != SQLITE_DONE) {
    *error = DbPath().string() + ": " + sqlite3_errmsg(db_);
    return LeavesFileAlone(code) ? DbState::Unavailable : DbState::NotReadable;
  }
  // With 5 rows and none open this is ValuesUnreadable; with 3 open and 2 not, the loop below sets
  // 2 aside; an empty table is Ok.
  if (!unreadable.empty() && values_.empty()) {
    *error = DbPath().string() + ": no value opens with " + KeyPath().string();
    return DbState::ValuesUnreadable;
  }
  // Some values open and some do not: the key is sound, those rows are not.
  for (const std::string& key : unreadable)
    if (!SetAside(key, error)) return DbState::Unavailable;
  return DbState::Ok;
}

// INSERT and DELETE share one transaction, so after a crash the row is in one table or the other,
// not lost or doubled.
bool PreferenceStore::SetAside(const std::string& key, std::string* error) {
  // Kept in the same file, sealed bytes and all, so nothing is lost for good.
  const char* const steps[] = {
      "CREATE TABLE IF NOT EXISTS set_aside (key TEXT NOT NULL, value BLOB NOT NULL, reason TEXT NOT NULL)",
      "BEGIN IMMEDIATE",
      "INSERT INTO set_aside (key, value, reason) SELECT key, value, 'does not open' FROM prefs WHERE key = "
      "?1",
      "DELETE FROM prefs WHERE key = ?1",
      "COMMIT",
  };
  for (const char* sql : steps) {
    SqlStatement step(db_, sql);
    if (std::string_view(sql).find("?1") != std::string_view::npos) step.BindText(1, key);
    if (step.Run() != SQLITE_DONE) {
      *error = DbPath().string() + ": cannot set \"" + key + "\" aside: " + sqlite3_errmsg(db_);
      // Runs after sqlite3_errmsg is read, since it replaces that message.
      SqlStatement(db_, "ROLLBACK").Run();
      return false;
    }
  }
  Log::Warning("Preference \"" + key + "\" in " + DbPath().string() + " does not open with " +
               KeyPath().string() + ": set aside (table set_aside), the game uses its default");
  return true;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.AsInt().value_or(fallback);
}

// No conversion here: a value of another type gives the fallback, although it has a text too.
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.type != StoredValue::Type::String) return std::string(fallback);
  return it->second.text;
}

bool PreferenceStore::GetBool(std::string_view key, bool fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second.AsBool().value_or(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, StoredValue::FromInt(value)); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, StoredValue::FromString(value));
}
void PreferenceStore::SetBool(std::string_view key, bool value) { Write(key, StoredValue::FromBool(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// values_ changes first, so a getter sees the new value even if the disk write fails. Encode has
// to run before value is moved away. Outside a batch the single statement is its own transaction.
void PreferenceStore::Write(std::string_view key, StoredValue value) {
  std::string plain = value.Encode(key);
  values_.insert_or_assign(std::string(key), std::move(value));
  if (!db_) return ReportWriteFailure(key, "the store is not open");
  SqlStatement upsert(db_,
                      "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  upsert.BindText(1, key).BindBlob(2, sealer_.Seal(plain));
  if (upsert.Run() != SQLITE_DONE) ReportWriteFailure(key, sqlite3_errmsg(db_));
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
PreferenceStore::Batch::~Batch() { store_.EndBatch(); }

// The depth is counted without a database too, so each EndBatch finds its match. With two nested
// batches, 0 to 1 runs BEGIN, 1 to 2 and 2 to 1 do nothing, and 1 to 0 commits. If BEGIN fails,
// the writes inside still run, each committed alone.
void PreferenceStore::BeginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  inTransaction_ = SqlStatement(db_, "BEGIN IMMEDIATE").Run() == SQLITE_DONE;
  if (!inTransaction_) ReportWriteFailure("(batch)", sqlite3_errmsg(db_));
}

void PreferenceStore::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !inTransaction_) return;
  inTransaction_ = false;
  if (!db_) return;
  // A failed commit can leave the transaction open; the rollback ends it so that a later BEGIN
  // works. The values stay in values_ for this run.
  if (SqlStatement(db_, "COMMIT").Run() != SQLITE_DONE) {
    ReportWriteFailure("(batch)", sqlite3_errmsg(db_));
    SqlStatement(db_, "ROLLBACK").Run();
  }
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!db_) return ReportWriteFailure(key, "the store is not open");
  SqlStatement erase(db_, "DELETE FROM prefs WHERE key = ?1");
  if (erase.BindText(1, key).Run() != SQLITE_DONE) ReportWriteFailure(key, sqlite3_errmsg(db_));
}

// Empties only prefs; rows in set_aside stay.
void PreferenceStore::DeleteAll() {
  values_.clear();
  if (!db_) return ReportWriteFailure("(all)", "the store is not open");
  if (SqlStatement(db_, "DELETE FROM prefs").Run() != SQLITE_DONE)
    ReportWriteFailure("(all)", sqlite3_errmsg(db_));
}

void PreferenceStore::ReportWriteFailure(std::string_view key, const std::string& why) {
  // An unopened store would report every write; once is enough to see it.
  bool closed = db_ == nullptr;
  // Only a closed store is cut to one report; with the database open, each failed write is logged.
  if (closed && reportedClosed_) return;
  reportedClosed_ = reportedClosed_ || closed;
  Log::Error("Preference \"" + std::string(key) + "\" kept for this run only: " + why);
}

// Works from values_, so it answers for a memory-only store too.
std::vector<std::pair<std::string, std::string>> PreferenceStore::Entries() const {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.emplace_back(key, value.text);
  return entries;
}
