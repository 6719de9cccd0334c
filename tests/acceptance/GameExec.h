// Becomes the game in a child process just forked: `binary command args...`.
#pragma once

#include <unistd.h>

#include <string>
#include <vector>

namespace sea::testing {

[[noreturn]] inline void becomeGame(const std::string& binary, const char* command, std::vector<std::string> args) {
  args.insert(args.begin(), {binary, command});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  _exit(127);
}

}  // namespace sea::testing
