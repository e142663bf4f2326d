/*
 * Runs PreferenceStore through normal use, damaged files, competing processes and sudden death,
 * checking both its answers and the files in its folder. Most tests write with one store, close it
 * by leaving its scope or calling Close, and open the folder again, since only one store at a time
 * may own it. Damage is made by overwriting the database or key file between two runs, or by
 * editing rows through SQLite directly. Tests with several processes fork, and the children report
 * through exit codes or a pipe. SetUp gives each test a new folder and an empty log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
// "K" + i, built in place: GCC 12 warns falsely about "K" + std::string at -O2.
std::string KeyFor(int i) {
  std::string key = "K";
  key += std::to_string(i);
  return key;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty expected
// bytes also proves that the file exists.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary and closes with the statement, so the bytes are in the file when the
// function returns.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts log lines that start with the warning prefix and contain the fragment; rfind with
// position 0 matches only at the start of a line.
int WarningsNaming(const std::string& fragment) {
  int count = 0;
  for (const auto& line : Log::Lines())
    if (line.rfind("Warning: ", 0) == 0 && line.find(fragment) != std::string::npos) ++count;
  return count;
}
}  // namespace

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tapway-prefs-XXXXXX";
    dir = mkdtemp(pattern);
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Db() const { return dir / PreferenceStore::databaseName; }
  fs::path Key() const { return dir / PreferenceStore::keyFileName; }

  // A store from an earlier run with a few values in it.
  void WriteEarlierRun() {
    // The store closes when this function returns, which frees the folder for the store under
    // test.
    PreferenceStore earlier;
    ASSERT_TRUE(earlier.Open(dir));
    earlier.SetInt("SP", 37);
    earlier.SetString("SaveDataExist?", "Yes");
  }

  fs::path dir;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
  // Text beyond ASCII, both kinds of quoting trouble and an SQL statement: a value must come back
  // as plain data, whatever it contains.
  const std::string text = "Grüße \"quoted\" ; DROP TABLE prefs; --";
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("SP", 37);
    store.SetInt("Min", INT_MIN);
    store.SetInt("Max", INT_MAX);
    store.SetString("Text", text);
    store.SetString("Empty", "");
    store.SetBool("DailyLimit", true);
    store.SetBool("Off", false);
    store.SetInt("SP", 38);  // the last write wins
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(store.GetInt("SP"), 38);
  EXPECT_EQ(store.GetInt("Min"), INT_MIN);
  EXPECT_EQ(store.GetInt("Max"), INT_MAX);
  EXPECT_EQ(store.GetString("Text"), text);
  // An empty string is a stored value and differs from a missing key, so the fallback must not
  // appear.
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "fallback"), "");
  EXPECT_TRUE(store.GetBool("DailyLimit"));
  EXPECT_FALSE(store.GetBool("Off", true));
  // Eight writes but seven keys, because SP was written twice.
  EXPECT_EQ(store.Entries().size(), 7u);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PreferenceStoreTest, MissingKeysReadTheDefaults) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_FALSE(store.HasKey("Coins"));
  EXPECT_EQ(store.GetInt("Coins"), 0);
  EXPECT_EQ(store.GetString("Confirmed?"), "");
  EXPECT_FALSE(store.GetBool("DailyLimit"));
  EXPECT_EQ(store.GetInt("Coins", 5), 5);
  EXPECT_EQ(store.GetString("Confirmed?", "No"), "No");
  EXPECT_TRUE(store.GetBool("DailyLimit", true));
}

// A value answers only to the type it was written as. The text "2" is not parsed as an int, and
// the int 1 is not taken as true.
TEST_F(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheFallback) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  store.SetInt("SP", 1);
  store.SetString("Language", "2");
  store.SetBool("DailyLimit", true);
  EXPECT_EQ(store.GetString("SP", "none"), "none");
  EXPECT_FALSE(store.GetBool("SP"));
  EXPECT_EQ(store.GetInt("Language", -1), -1);
  EXPECT_EQ(store.GetInt("DailyLimit", -1), -1);
  EXPECT_EQ(store.GetString("DailyLimit"), "");
  // A new write replaces the type as well as the value.
  store.SetString("SP", "37");
  EXPECT_EQ(store.GetInt("SP", -1), -1);
  EXPECT_EQ(store.GetString("SP"), "37");
}

TEST_F(PreferenceStoreTest, DeletionsLastAcrossReopening) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("SP", 3);
    store.SetInt("CP", 4);
    store.DeleteKey("SP");
    // Deleting a key that does not exist is allowed and does not disturb the others.
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasKey("SP"));
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_FALSE(store.HasKey("SP"));
  EXPECT_EQ(store.GetInt("CP"), 4);
  store.DeleteAll();
  // Reopening makes the store read from disk, so the deletion is checked there and not just in
  // memory.
  store.Close();
  ASSERT_TRUE(store.Open(dir));
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(PreferenceStoreTest, EntriesListValuesAsTextSortedByKey) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  store.SetString("SaveDataExist?", "Yes");
  store.SetBool("DailyLimit", false);
  store.SetInt("Coins", -3);
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Written in the opposite order, so the sorting is the store's own work.
  EXPECT_EQ(store.Entries(), (Entries{{"Coins", "-3"}, {"DailyLimit", "false"}, {"SaveDataExist?", "Yes"}}));
}

TEST_F(PreferenceStoreTest, ValuesAreNotStoredInTheClear) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetString("Greeting", "ZebraQuartzMarmalade");
    store.SetInt("Coins", 987654321);
  }
  std::string bytes = ReadBytes(Db());
  // A search in an empty string finds nothing, so without this check an unreadable file would pass
  // the two below.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find("ZebraQuartzMarmalade"), std::string::npos);
  EXPECT_EQ(bytes.find("987654321"), std::string::npos);
}

TEST_F(PreferenceStoreTest, KeyFileIsOwnerOnly) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  struct stat info {};
  ASSERT_EQ(stat(Key().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  // The key does not change between runs, or nothing would open again.
  std::string key = ReadBytes(Key());
  store.Close();
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(ReadBytes(Key()), key);
}

// Bytes that are not a SQLite database at all.
TEST_F(PreferenceStoreTest, GarbageDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  WriteEarlierRun();
  // Long enough to look like a real file, and with recognisable bytes to compare with the copy
  // that is moved aside.
  const std::string garbage = "this is not a database\x01\x02\x03" + std::string(5000, '\xAB');
  WriteBytes(Db(), garbage);
  std::string key = ReadBytes(Key());

  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(ReadBytes(dir / "prefs.db.damaged-1"), garbage);
  EXPECT_EQ(WarningsNaming("prefs.db"), 1);
  EXPECT_EQ(ReadBytes(Key()), key);  // the key was fine and stays
  EXPECT_FALSE(fs::exists(dir / "prefs.key.damaged-1"));

  // The replacement database must be a working one that keeps values over a restart.
  store.SetInt("SP", 2);
  store.Close();
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(store.GetInt("SP"), 2);
}

TEST_F(PreferenceStoreTest, DamagedKeyFileIsMovedAsideWithItsDatabase) {
  WriteEarlierRun();
  // Taken before the store opens, to show that the database is moved aside with its bytes
  // unchanged.
  std::string database = ReadBytes(Db());
  WriteBytes(Key(), "short");

  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(ReadBytes(dir / "prefs.key.damaged-1"), "short");
  EXPECT_EQ(ReadBytes(dir / "prefs.db.damaged-1"), database);
  // The path must be followed directly by " (", so a mention of the renamed file, which continues
  // with ".damaged-1", does not count here.
  EXPECT_EQ(WarningsNaming(Key().string() + " ("), 1);
  EXPECT_EQ(WarningsNaming(Db().string() + " ("), 1);
  EXPECT_EQ(fs::file_size(Key()), 32u);
}

// A well-formed key that is not the one the values were sealed with.
TEST_F(PreferenceStoreTest, WrongKeyMovesTheWholePairAside) {
  WriteEarlierRun();
  std::string database = ReadBytes(Db());
  // It has the right 32 bytes, so its size gives nothing away; the mismatch shows only when the
  // stored values fail to open. Here none of them opens, so the pair is moved aside, unlike a
  // database with a single bad value.
  const std::string otherKey(32, 'k');
  WriteBytes(Key(), otherKey);

  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_FALSE(store.HasKey("SP"));
  EXPECT_EQ(ReadBytes(dir / "prefs.db.damaged-1"), database);
  EXPECT_EQ(ReadBytes(dir / "prefs.key.damaged-1"), otherKey);
  // A new key is made; the wrong one must not stay in use.
  EXPECT_NE(ReadBytes(Key()), otherKey);
}

// One sealed value altered, or moved onto another key, inside an otherwise sound database:
// only that value is set aside; every other one stays.
TEST_F(PreferenceStoreTest, TamperedValueIsSetAsideAlone) {
  // The first statement replaces the sealed bytes with zeros. The second copies a value that is
  // properly sealed with the right key but belongs to another entry, so it is refused only if the
  // seal is bound to the entry's key.
  const char* const tampering[] = {
      "UPDATE prefs SET value = zeroblob(60) WHERE key = 'SP'",
      "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'SaveDataExist?') WHERE key = 'SP'",
  };
  for (const char* sql : tampering) {
    SCOPED_TRACE(sql);
    // Both cases share the test's folder, so each starts from an empty one and its own earlier
    // run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Log::Clear();
    WriteEarlierRun();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    {
      PreferenceStore store;
      ASSERT_TRUE(store.Open(dir));
      EXPECT_EQ(store.GetString("SaveDataExist?"), "Yes");
      EXPECT_FALSE(store.HasKey("SP"));
      EXPECT_FALSE(fs::exists(dir / "prefs.db.damaged-1"));
      EXPECT_FALSE(fs::exists(dir / "prefs.key.damaged-1"));
      // The quotes around SP are part of the fragment, so the warning has to name the entry
      // itself.
      EXPECT_EQ(WarningsNaming("\"SP\""), 1);
      store.SetInt("SP", 3);
    }
    // The set-aside bytes are kept in the file; the next start sees a sound store.
    ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "SELECT 1 FROM set_aside WHERE key = 'SP'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // From here on, only warnings of the next start are counted.
    Log::Clear();
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("SP"), 3);
    EXPECT_EQ(WarningsNaming("prefs"), 0);
  }
}

TEST_F(PreferenceStoreTest, EachDamageKeepsItsOwnNumber) {
  WriteBytes(Db(), std::string(2000, 'A'));
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  store.Close();
  // Different bytes from the first damage, so the checks can tell which file got which number and
  // that the first one was not overwritten.
  WriteBytes(Db(), std::string(2000, 'B'));
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(ReadBytes(dir / "prefs.db.damaged-1"), std::string(2000, 'A'));
  EXPECT_EQ(ReadBytes(dir / "prefs.db.damaged-2"), std::string(2000, 'B'));
}

TEST_F(PreferenceStoreTest, StoreThatCannotSaveLogsAndKeepsValuesForThisRun) {
  // A regular file used as the folder: nothing can be created below it, not even by root, whom
  // permissions would not stop.
  fs::path notAFolder = dir / "file";
  WriteBytes(notAFolder, "x");
  PreferenceStore store;
  EXPECT_FALSE(store.Open(notAFolder));
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("SP", 5);
  store.SetString("Language", "x");
  EXPECT_EQ(store.GetInt("SP"), 5);
  EXPECT_TRUE(Log::Contains("kept for this run only"));
  EXPECT_EQ(ReadBytes(notAFolder), "x");
}

// A second copy of the game on the same folder reads what is there, writes
// nothing, and says so once.
TEST_F(PreferenceStoreTest, SecondCopyOnTheFolderPlaysWithoutSaving) {
  PreferenceStore first;
  ASSERT_TRUE(first.Open(dir));
  first.SetInt("SP", 37);
  // Only what the second copy logs is counted below.
  Log::Clear();

  PreferenceStore second;
  EXPECT_FALSE(second.Open(dir));
  EXPECT_FALSE(second.IsPersistent());
  EXPECT_EQ(second.GetInt("SP"), 37);
  second.SetInt("SP", 2);
  second.SetInt("Coins", 5);
  // The second copy's writes live in its memory only; the folder still holds 37, as the last store
  // shows.
  EXPECT_EQ(second.GetInt("SP"), 2);
  // One line in all, although two writes came after the failed Open.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("Another copy of the game is using " + dir.string()), std::string::npos);

  first.SetInt("CP", 4);  // the owner goes on saving
  first.Close();
  second.Close();
  PreferenceStore next;
  ASSERT_TRUE(next.Open(dir));  // the folder is free again
  EXPECT_EQ(next.GetInt("SP"), 37);
  EXPECT_EQ(next.GetInt("CP"), 4);
  EXPECT_FALSE(next.HasKey("Coins"));
}

// Two copies started together on an empty folder: one owns it, and whatever it
// wrote opens on the next start; nothing is moved aside.
TEST_F(PreferenceStoreTest, TwoCopiesStartingTogetherLoseNothing) {
  // Which child gets ahead varies from run to run, so several trials give different interleavings
  // a chance.
  for (int trial = 0; trial < 5; ++trial) {
    SCOPED_TRACE(trial);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The pipe is a starting gate. Nothing is ever written to it: read returns 0 once all write
    // ends are closed, so each child first closes its own copy and then waits for the parent to
    // close the last one.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = fork();
      ASSERT_GE(children[c], 0);
      if (children[c] == 0) {
        char byte;
        close(go[1]);
        if (read(go[0], &byte, 1) != 0) _exit(3);  // both start when the pipe closes
        PreferenceStore store;
        bool owner = store.Open(dir);
        store.SetInt("SP", 10 + c);
        store.SetString("SaveDataExist?", "Yes");
        // _exit runs no destructors, so the store is never closed and its values must already be
        // on disk. It also keeps the child from going on with the parent's tests.
        _exit(owner ? 0 : 1);
      }
    }
    close(go[0]);
    close(go[1]);
    int owners = 0;
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      owners += WEXITSTATUS(status) == 0;
    }
    // Not exactly one: if the first child has exited before the second opens the folder, both own
    // it in turn.
    EXPECT_GE(owners, 1);
    Log::Clear();
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetString("SaveDataExist?"), "Yes");
    // The children write 10 and 11, and either may have had the last word.
    EXPECT_GE(store.GetInt("SP"), 10);
    EXPECT_EQ(WarningsNaming("prefs"), 0);
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().string().find("damaged"), std::string::npos) << e.path();
  }
}

// A key file or database the game may not read is no damage: both stay where
// and as they are, and the run plays without saving.
TEST_F(PreferenceStoreTest, FilesThatMayNotBeReadAreLeftAlone) {
  WriteEarlierRun();
  std::string key = ReadBytes(Key()), database = ReadBytes(Db());
  // The lock file is made here so that it can be opened to everybody. The child then fails on the
  // key and database, not on the lock.
  WriteBytes(dir / "tapway.lock", "");
  fs::permissions(dir, fs::perms::all);  // another user's files in a folder both may use
  fs::permissions(dir / "tapway.lock", fs::perms::all);
  fs::permissions(Key(), fs::perms::none);
  fs::permissions(Db(), fs::perms::none);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child exits with 0 if Open failed and the log gave the expected reason, 1 if Open
  // succeeded, 2 if the reason is missing and 4 if it could not change user. The group is changed
  // first, because after setuid the process no longer has the right to do it.
  if (child == 0) {
    // As root every file reads; a user of no files of ours does not.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
    Log::Clear();
    PreferenceStore store;
    if (store.Open(dir)) _exit(1);
    store.SetInt("SP", 1);
    // The log lives in the child's memory, so the child must judge it; the parent sees only the
    // exit code.
    _exit(Log::Contains("cannot be read") ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Access is given back before the bytes are compared, or the parent could not read them unless
  // it is root.
  fs::permissions(Key(), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(Db(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(Key()), key);
  EXPECT_EQ(ReadBytes(Db()), database);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().string().find("damaged"), std::string::npos) << e.path();
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  // The value from the earlier run, not the 1 that the child set.
  EXPECT_EQ(store.GetInt("SP"), 37);
}

// The child writes keys in order and reports each one after the call returns;
// it is killed partway. Every key it reported must be there afterwards.
TEST_F(PreferenceStoreTest, KilledWriterLosesNothingAcknowledged) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    PreferenceStore store;
    if (!store.Open(dir)) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
      store.SetInt(KeyFor(i), i * 7);
      // The index is sent only after SetInt has returned, so an index in the pipe means a finished
      // write. An int is far below the size up to which pipe writes are atomic, so the parent
      // never sees half of one.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
  }
  // Without this the parent would hold a write end itself, and the second read loop would never
  // reach the end of the pipe.
  close(pipeFds[1]);
  int acknowledged = -1, index = 0;
  while (acknowledged < 200 && read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
  // Indexes sent before the kill may still be in the pipe. The loop below drains them, and they
  // count as acknowledged too.
  kill(child, SIGKILL);
  while (read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A normal exit would also mean that the store failed to open or the pipe broke, and then
  // nothing was tested.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
  ASSERT_GE(acknowledged, 200);

  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(WarningsNaming("prefs"), 0);
  // Later keys may have been saved without being reported, so nothing is demanded of them.
  for (int i = 0; i <= acknowledged; ++i) ASSERT_EQ(store.GetInt(KeyFor(i), -1), i * 7) << "key " << i;
}

namespace {
// Rows on disk as another reader sees them.
int RowsOnDisk(const fs::path& db) {
  // Reads through a separate read-only connection, which sees committed rows only. The result
  // stays -1 if the database cannot be opened or the query fails, so it cannot be confused with an
  // empty table.
  sqlite3* raw = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    sqlite3_exec(
        raw, "SELECT COUNT(*) FROM prefs",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &rows, nullptr);
  sqlite3_close(raw);
  return rows;
}
}  // namespace

// A batch reaches the disk whole when its last level ends, and not a value before.
TEST_F(PreferenceStoreTest, BatchReachesTheDiskTogetherAtItsEnd) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  // Written outside a batch, so it is on disk at once and is the single row counted inside the
  // batch.
  store.SetInt("Before", 1);
  {
    PreferenceStore::Batch outer(store);
    store.SetInt("SP", 1);
    {
      PreferenceStore::Batch inner(store);
      store.SetString("SaveDataExist?", "Yes");
    }
    EXPECT_EQ(RowsOnDisk(Db()), 1) << "an inner batch must not commit the outer one";
    EXPECT_EQ(store.GetInt("SP"), 1) << "reads see the batch at once";
  }
  // The earlier row plus the two of the batch.
  EXPECT_EQ(RowsOnDisk(Db()), 3);
  store.Close();
  PreferenceStore again;
  ASSERT_TRUE(again.Open(dir));
  EXPECT_EQ(again.GetString("SaveDataExist?"), "Yes");
  EXPECT_EQ(again.GetInt("SP"), 1);
}
