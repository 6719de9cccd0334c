// A child process that takes a preference store's write lock (SQLite's
// BEGIN EXCLUSIVE) and holds it until let go, as another program on the
// same profile might.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace sea::testing {

class StoreLockHolder {
 public:
  explicit StoreLockHolder(const std::filesystem::path& file);
  ~StoreLockHolder();
  StoreLockHolder(const StoreLockHolder&) = delete;
  StoreLockHolder& operator=(const StoreLockHolder&) = delete;

  // True once the child holds the lock.
  bool holding() const { return holding_; }
  // Commits, lets the lock go and waits for the child to end.
  void letGo();

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

}  // namespace sea::testing
