// The automation driver behind `sharksea drive`: reads one command per line,
// runs it against the engine between frames, and writes one JSON answer per
// line, always with "ok". A failed command answers {"ok": false, "error": …}
// and the session goes on; `quit`, the game quitting, or the end of input
// end it. docs/driver.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/DriverCommand.h"

namespace sea {

class Engine;

class Driver {
 public:
  // With `window`, frames take the window's events and are drawn into it.
  Driver(Engine& engine, std::istream& in, std::ostream& out, WindowLoop* window = nullptr);

  // Answers lines until the session ends.
  void run();
  // The answer to one command line; empty for a blank line.
  std::string answer(std::string_view line);
  bool ended() const { return session_.ended; }

 private:
  // True when `word` names a group of commands ("prefs", "host").
  bool isGroup(const std::string& word) const;

  std::istream& in_;
  std::ostream& out_;
  DriverSession session_;
  CommandTable commands_;
};

}  // namespace sea
