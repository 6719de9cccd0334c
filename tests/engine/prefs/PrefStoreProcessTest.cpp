// The preference store across processes: values outlive the process that
// wrote them, even when it is killed right after a write, and two processes
// writing one profile at once lose nothing.
//
// Children are forked before this process opens the store, so no SQLite
// connection crosses a fork.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>

#include "support/TestEngine.h"
#include "engine/core/shell/Log.h"
#include "engine/prefs/PrefStore.h"

namespace sea {
namespace {

using testing::TempDir;

// Runs `body` in a child process; answers its exit code, or -1 when it did
// not exit normally.
int runInChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrefStoreProcesses, ValuesWrittenByAnotherProcessAreThereOnReopen) {
  TempDir dir;
  int code = runInChild([&] {
    Log log;
    PrefStore store(dir.path(), log);
    store.setInt("playerCash", 2500);
    store.setInt("low", INT_MIN);
    store.setInt("high", INT_MAX);
    store.setString("VersionNum", "1.0.3");
    store.setString("greeting", "Größe 鲨鱼 \"quoted\"\nnext line");
    store.setString("playerName", std::string_view{});
    return log.all().empty() ? 0 : 1;
  });
  ASSERT_EQ(code, 0);

  Log log;
  PrefStore store(dir.path(), log);
  EXPECT_EQ(store.getInt("playerCash", 0), 2500);
  EXPECT_EQ(store.getInt("low", 0), INT_MIN);
  EXPECT_EQ(store.getInt("high", 0), INT_MAX);
  EXPECT_EQ(store.getString("VersionNum", ""), "1.0.3");
  EXPECT_EQ(store.getString("greeting", ""), "Größe 鲨鱼 \"quoted\"\nnext line");
  EXPECT_TRUE(store.hasKey("playerName"));
  EXPECT_EQ(store.getString("playerName", "absent"), "");
  EXPECT_TRUE(log.all().empty());
}

TEST(PrefStoreProcesses, AcknowledgedWriteSurvivesSigkill) {
  TempDir dir;
  int ack[2];
  ASSERT_EQ(pipe(ack), 0);
  pid_t child = fork();
  if (child == 0) {
    close(ack[0]);
    Log log;
    PrefStore store(dir.path(), log);
    store.setInt("playerCash", 4242);
    store.setString("VersionNum", "killed");
    // Acknowledged: in the file, none kept for later.
    char done = log.all().empty() && store.unsavedWrites() == 0 ? 'y' : 'n';
    if (write(ack[1], &done, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ack[1]);
  char done = 0;
  ASSERT_EQ(read(ack[0], &done, 1), 1);
  kill(child, SIGKILL);
  close(ack[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(done, 'y');
  // The killed process never checkpointed: the values live only in the
  // write-ahead log, which the next open must take in.
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite-wal"));

  Log log;
  PrefStore store(dir.path(), log);
  EXPECT_EQ(store.getInt("playerCash", 0), 4242);
  EXPECT_EQ(store.getString("VersionNum", ""), "killed");
  EXPECT_TRUE(log.all().empty());
}

// A writer killed at a hundred different moments in a run of writes: every
// write it acknowledged (committed when its call returned) is in the file.
TEST(PrefStoreProcesses, NoAcknowledgedWriteIsLostOverAHundredKills) {
  TempDir dir;
  for (int trial = 0; trial < 100; ++trial) {
    SCOPED_TRACE(trial);
    const std::string key = "written" + std::to_string(trial);
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    pid_t child = fork();
    if (child == 0) {
      close(ack[0]);
      Log log;
      PrefStore store(dir.path(), log);
      for (int32_t i = 1;; ++i) {
        store.setInt(key, i);
        if (store.unsavedWrites() == 0 && write(ack[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    close(ack[1]);
    // Killed after a different number of acknowledged writes each time.
    int32_t acknowledged = 0;
    for (int wanted = 1 + (trial * 37) % 200; wanted > 0; --wanted)
      if (read(ack[0], &acknowledged, sizeof acknowledged) != sizeof acknowledged) break;
    kill(child, SIGKILL);
    for (int32_t later; read(ack[0], &later, sizeof later) == sizeof later;) acknowledged = later;
    close(ack[0]);
    waitpid(child, nullptr, 0);
    Log log;
    EXPECT_GE(PrefStore(dir.path(), log).getInt(key, 0), acknowledged);
    EXPECT_TRUE(log.all().empty());
  }
}

TEST(PrefStoreProcesses, TwoProcessesWritingAtOnceLoseNothing) {
  TempDir dir;
  constexpr int kWrites = 200;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t child = fork();
  if (child == 0) {
    close(go[1]);
    Log log;
    {
      // Writes that met the other's lock are kept and saved, at the latest
      // when the store closes, as it does when the game ends.
      PrefStore store(dir.path(), log);
      char start;
      if (read(go[0], &start, 1) != 1) _exit(2);
      for (int i = 0; i < kWrites; ++i) {
        store.setInt("child" + std::to_string(i), i);
        store.setInt("shared", i);
      }
    }
    _exit(log.all().empty() ? 0 : 1);
  }
  close(go[0]);
  Log log;
  PrefStore store(dir.path(), log);
  ASSERT_EQ(write(go[1], "g", 1), 1);
  close(go[1]);
  for (int i = 0; i < kWrites; ++i) {
    store.setString("parent" + std::to_string(i), std::to_string(i));
    store.setInt("shared", -i);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child's writes were refused";

  store.refreshIfChanged();
  PrefStore reopened(dir.path(), log);
  for (const PrefStore* view : {&store, &reopened}) {
    EXPECT_EQ(view->list().size(), size_t(2 * kWrites + 1));
    EXPECT_EQ(view->getInt("child199", -1), 199);
    EXPECT_EQ(view->getString("parent199", ""), "199");
  }
  // Whoever wrote "shared" last wins, and both views agree on it.
  int shared = reopened.getInt("shared", 0);
  EXPECT_TRUE(shared == kWrites - 1 || shared == -(kWrites - 1)) << shared;
  EXPECT_EQ(store.getInt("shared", 0), shared);
  EXPECT_TRUE(log.all().empty());
}

}  // namespace
}  // namespace sea
