// The windowed game as a child process.
#include "WindowedPlay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "GameExec.h"
#include "XPerson.h"

namespace sea::testing {

// Forks a child that sends its stdout and stderr to play.out in the given folder and then becomes
// the game, while the parent keeps only the pid and the file's path. Waiting for output polls that
// file, and the destructor ends the child with SIGTERM.
WindowedPlay::WindowedPlay(const std::string& binary, const std::vector<std::string>& args,
                           const std::filesystem::path& folder)
    : outputFile_(folder / "play.out") {
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    const int out = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    becomeGame(binary, "play", args);
  }
}

WindowedPlay::~WindowedPlay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaps the child, so no zombie stays behind.
  waitpid(pid_, nullptr, 0);
}

std::string WindowedPlay::output() const {
  // Reads the file from its start each time, so text written in several pieces is still found
  // whole.
  std::ifstream in(outputFile_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WindowedPlay::waitForOutput(const std::string& text, double seconds) {
  return XPerson::waitFor([&] { return output().find(text) != std::string::npos; }, seconds);
}

}  // namespace sea::testing
