// What a driver command is: its usage, how many arguments it takes and the
// function that runs it. Commands answer with the members they add to
// {"ok": true}, or throw CommandError with the reason they failed. Each
// group of commands fills the table from its own file.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/value.h"

namespace sea {

class Engine;
class PictureTaker;
class VirtualPad;
class WindowLoop;

// A command that could not be carried out; the session goes on.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverSession {
  Engine& engine;
  bool ended = false;  // `quit`, or the game asked to quit
  std::shared_ptr<PictureTaker> pictures;  // opened by the first `screenshot`
  WindowLoop* window = nullptr;            // --window: frames run through the real window
  std::shared_ptr<VirtualPad> pad;         // `pad attach` (--window only)
};

using CommandArgs = std::vector<std::string>;

struct DriverCommand {
  std::string usage;  // "step N"
  size_t minArgs = 0;
  size_t maxArgs = 0;
  // The answer's members besides "ok" (null or an object).
  std::function<Value(DriverSession&, const CommandArgs&)> run;
};

inline constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

// By command name; a command of a group is named by both words ("prefs get").
using CommandTable = std::map<std::string, DriverCommand, std::less<>>;

// load, step, run, time, scene, screenshot, quit
void addFlowCommands(CommandTable& table);
// get, children, findtag, find, move, click, press
void addObjectCommands(CommandTable& table);
// call, field, setfield, global, setglobal
void addScriptCommands(CommandTable& table);
// prefs …, host …, input, log, window
void addServiceCommands(CommandTable& table);
// pad attach, pad axis, pad button, pad detach
void addPadCommands(CommandTable& table);

}  // namespace sea
