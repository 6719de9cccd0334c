// Another process holding the store's lock while a level completes: the
// game plays on (no write waits for the lock), the stars and the unlock
// hold in the game at once, and they are in the file once the lock is let
// go, without anything more from the player.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// What the file itself holds for a key, read by a connection of our own.
std::optional<int> inTheFile(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    if (select && sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return value;
}

// A child process that takes the file's write lock and holds it until told.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& file) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_busy_timeout(db, 5000);
      char held = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'y' : 'n';
      if (write(ready[1], &held, 1) != 1) _exit(1);
      char go;
      if (read(release[0], &go, 1) != 1) _exit(1);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char held = 0;
    holding_ = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
    release_ = release[1];
  }
  ~LockHolder() { letGo(); }
  bool holding() const { return holding_; }
  void letGo() {
    if (pid_ <= 0) return;
    if (write(release_, "g", 1) != 1) kill(pid_, SIGKILL);
    close(release_);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

TEST(StoreLock, ALevelCompletedWhileAnotherProcessHoldsTheLockIsSavedOnceItIsLetGo) {
  testing::TempDir profile;
  const std::filesystem::path file = profile.path() / "prefs.sqlite";
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  ASSERT_TRUE(drive.send("prefs set playerCash 0")["ok"]);
  ASSERT_EQ(drive.send("setglobal PlayerPositionManager.currentLevel 0")["value"], 0);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("step 1");

  LockHolder lock(file);
  ASSERT_TRUE(lock.holding());
  ASSERT_TRUE(drive.send("call /GameManager GameManager levelComplete")["ok"]);
  EXPECT_EQ(drive.send("step 30")["frames"], 30) << "the game goes on while the lock is held";
  const int stars = drive.send("field /GameManager GameManager starsRecieved")["value"];
  EXPECT_EQ(drive.send("prefs get levelOneStars")["value"], stars);
  EXPECT_EQ(drive.send("prefs get levelTwo")["value"], 1);
  EXPECT_EQ(drive.send("prefs get playerCash")["value"], 1000);
  EXPECT_EQ(inTheFile(file, "levelOneStars"), std::nullopt) << "not in the file while the lock is held";

  lock.letGo();
  // The kept writes are retried every quarter second of real time, as the game runs.
  for (int tries = 0; tries < 300 && !inTheFile(file, "levelTwo"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    drive.send("step 1");
  }
  EXPECT_EQ(inTheFile(file, "levelOneStars"), stars);
  EXPECT_EQ(inTheFile(file, "levelTwo"), 1);
  EXPECT_EQ(inTheFile(file, "playerCash"), 1000);
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
