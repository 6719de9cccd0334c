// Quitting and opening web links. Links open through xdg-open, started
// directly (no shell), and only for http and https.
#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "platform/log.h"

extern char** environ;

namespace sea {

void Shell::quit() { Engine::current().requestQuit(); }

bool Shell::openUrl(std::string_view url) {
  std::string link(url);
  std::string scheme = link.substr(0, link.find(':'));
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  bool web = (scheme == "http" || scheme == "https") && link.compare(scheme.size(), 3, "://") == 0;
  if (!web || link.find_first_of(" \t\r\n") != std::string::npos) {
    logWarning("refused to open link (only http and https are opened): " + link);
    return false;
  }
  log("opening link: " + link);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return true;
  char program[] = "xdg-open";
  char* argv[] = {program, link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    logWarning("could not start xdg-open for " + link);
    return false;
  }
  // xdg-open hands the link over and exits; reap it so no zombie stays.
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

}  // namespace sea
