// The local leaderboards' database: its tables are made in one transaction on the
// first start, and a game killed afterwards keeps every score it reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/services/LocalServicesStore.h"

namespace fs = std::filesystem;

namespace {
int commits = 0;
int CountCommit(void*) {
  ++commits;
  return 0;  // let it commit
}
// Runs on every connection opened while it is registered.
int HookCommits(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_commit_hook(db, CountCommit, nullptr);
  return SQLITE_OK;
}
using Extension = void (*)();

std::string PlayerFor(int i) {
  std::string player = "P";
  player += std::to_string(i);
  return player;
}
}  // namespace

class LocalServicesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tapway-services-XXXXXX";
    dir = mkdtemp(pattern);
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(LocalServicesStoreTest, FirstStartMakesTheTablesInOneTransaction) {
  commits = 0;
  sqlite3_auto_extension(reinterpret_cast<Extension>(HookCommits));
  LocalServicesStore store;
  bool opened = store.Open(dir);
  sqlite3_cancel_auto_extension(reinterpret_cast<Extension>(HookCommits));
  ASSERT_TRUE(opened);
  EXPECT_EQ(commits, 1);
  store.AddScore("board", "P1", 40, 100);
  store.SetProgress("first", 50);
  store.SavePlayer("P1", "Ann");
  EXPECT_EQ(store.Entries("board", 0), (std::vector<LocalServicesStore::Entry>{{"P1", 40, 100}}));
  EXPECT_EQ(store.PlayerName("P1"), "Ann");
}

// The child starts on an empty folder and reports each score after the call returns;
// it is killed partway. Every score it reported must be there afterwards.
TEST_F(LocalServicesStoreTest, KilledGameLosesNoReportedScore) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    LocalServicesStore store;
    if (!store.Open(dir)) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
      store.AddScore("board", PlayerFor(i), i, 100);
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
  }
  close(pipeFds[1]);
  int acknowledged = -1, index = 0;
  while (acknowledged < 20 && read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
  kill(child, SIGKILL);
  while (read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game finished before it was killed";
  ASSERT_GE(acknowledged, 20);

  LocalServicesStore store;
  ASSERT_TRUE(store.Open(dir)) << "the database must open as it was left";
  std::vector<LocalServicesStore::Entry> entries = store.Entries("board", 0);
  ASSERT_GE(static_cast<int>(entries.size()), acknowledged + 1);
  // Best first: the reported scores are the lowest ones, at the end.
  for (int i = 0; i <= acknowledged; ++i)
    EXPECT_EQ(entries[entries.size() - 1 - i], (LocalServicesStore::Entry{PlayerFor(i), i, 100}));
}
