// The lock holder: a forked child with its own SQLite connection.
#include "StoreLockHolder.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sea::testing {

// Waits for the child's one-byte report, so holding_ is settled on return.
StoreLockHolder::StoreLockHolder(const std::filesystem::path& file) {
  int ready[2], release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    // Were this end left open here, the read below would never see end of file if the parent died.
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
  // With this copy closed, a child that dies early ends the read below instead of blocking it.
  close(ready[1]);
  close(release[0]);
  char held = 0;
  holding_ = read(ready[0], &held, 1) == 1 && held == 'y';
  close(ready[0]);
  release_ = release[1];
}

StoreLockHolder::~StoreLockHolder() { letGo(); }

// The destructor's call after an explicit one finds pid_ at -1 and does nothing.
void StoreLockHolder::letGo() {
  if (pid_ <= 0) return;
  if (write(release_, "g", 1) != 1) kill(pid_, SIGKILL);
  close(release_);
  // Once the child has ended, its lock is gone too.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace sea::testing
