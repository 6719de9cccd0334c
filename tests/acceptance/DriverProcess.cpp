// Child process with piped stdin and stdout, for driver sessions.
#include "DriverProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "GameExec.h"

namespace sea::testing {

DriverProcess::DriverProcess(const std::string& binary, const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    // If the child kept this write end, it would not see end of input when finish() closes the
    // parent's.
    close(in[1]);
    close(out[0]);
    // Does not return: it either becomes the game or exits with 127, so the code below runs in the
    // parent alone.
    becomeGame(binary, "drive", args);
  }
  close(in[0]);
  // With the parent's copy open, read() in send() would wait forever after the child died instead
  // of reporting the end.
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
}

DriverProcess::~DriverProcess() {
  if (pid_ > 0) finish();
}

nlohmann::json DriverProcess::send(const std::string& line) {
  std::string msg = line + "\n";
  if (write(toChild_, msg.data(), msg.size()) != ssize_t(msg.size())) throw std::runtime_error("driver gone");
  for (;;) {
    // A read may bring part of a line or more than one; what follows the newline stays in
    // buffered_ for the next call.
    size_t nl = buffered_.find('\n');
    if (nl != std::string::npos) {
      std::string answer = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return nlohmann::json::parse(answer);
    }
    char chunk[4096];
    ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n <= 0) throw std::runtime_error("driver ended before answering: " + line);
    buffered_.append(chunk, size_t(n));
  }
}

int DriverProcess::finish() {
  if (pid_ <= 0) return -1;
  // Closing stdin comes before the wait, since a session still running ends on end of input.
  close(toChild_);
  int status = 0;
  waitpid(pid_, &status, 0);
  close(fromChild_);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sea::testing
