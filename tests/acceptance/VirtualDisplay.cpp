// Starting and stopping Xvfb for the picture tests.
#include "VirtualDisplay.h"

#include "DrawingChildren.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace sea::testing {

// Forks Xvfb and blocks until it reports a display number. When an existing display is taken
// instead, server_ stays -1, which tells the destructor to leave DISPLAY alone.
VirtualDisplay::VirtualDisplay(bool privateServer, const std::string& screen) {
  if (const char* d = std::getenv("DISPLAY"); d && *d) {
    if (!privateServer) return;
    previous_ = d;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "cannot make a pipe for Xvfb";
    return;
  }
  server_ = fork();
  if (server_ == 0) {
    close(pipeFds[0]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    // The write end stays open across exec under the same number, so Xvfb can be told it as text.
    std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only if exec fails; _exit skips the exit handlers and buffered output copied from
    // the test process.
    _exit(127);
  }
  // Without this, the read below would see no end of file if Xvfb died, and would wait out the
  // timeout.
  close(pipeFds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd p{pipeFds[0], POLLIN, 0};
  // Ten seconds for each byte, not in total; "99\n" gives ":99".
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(pipeFds[0]);
  // server_ stays set here, so the destructor still stops and reaps the child.
  if (number.empty()) {
    problem_ = "Xvfb did not start (scripts/setup installs xvfb)";
    return;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
  // An empty previous_ means DISPLAY was unset or empty before.
  if (previous_.empty()) unsetenv("DISPLAY");
  else setenv("DISPLAY", previous_.c_str(), 1);
}

void OnVirtualDisplay::SetUpTestSuite() {
  keepTheDrawingDriverLoaded();
  prepareDrawingChildren();
  display_ = new VirtualDisplay();
}

}  // namespace sea::testing
