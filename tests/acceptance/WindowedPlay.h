// `sharksea play` in a real window as a child process, for tests that play
// it as a person would: started with its arguments, watched until it says
// its first scene is loaded, and ended with the test.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sea::testing {

class WindowedPlay {
 public:
  // Starts `binary play` with the arguments. Its window settings are kept in
  // `folder` (so the window opens at its default 1280 x 720), and what it
  // writes goes to a file there, which it can never be held up by.
  WindowedPlay(const std::string& binary, const std::vector<std::string>& args, const std::filesystem::path& folder);
  ~WindowedPlay();
  WindowedPlay(const WindowedPlay&) = delete;
  WindowedPlay& operator=(const WindowedPlay&) = delete;

  // Waits until the program has written `text`, for at most `seconds`.
  bool waitForOutput(const std::string& text, double seconds);
  std::string output() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path outputFile_;
};

}  // namespace sea::testing
