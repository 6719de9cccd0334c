// Reading driver command lines, finding their command and writing answers.
#include "app/Driver.h"

#include <istream>
#include <ostream>

#include "app/DriverAnswer.h"
#include "app/Tokenizer.h"

namespace sea {

// Passes each input line through answer(), which splits it into words, finds the command in the
// table filled here, checks the argument count and runs it on the one session that the commands
// share. Failures become answer lines, so they do not stop the loop; a command stops it by setting
// the session's ended flag.
Driver::Driver(Engine& engine, std::istream& in, std::ostream& out, WindowLoop* window)
    : in_(in), out_(out), session_{engine, false, nullptr, window, nullptr} {
  addFlowCommands(commands_);
  addObjectCommands(commands_);
  addScriptCommands(commands_);
  addServiceCommands(commands_);
  addPadCommands(commands_);
}

void Driver::run() {
  std::string line;
  while (!session_.ended && std::getline(in_, line)) {
    std::string reply = answer(line);
    // Flushed per answer, so a program that waits for the reply before sending its next line is
    // not left hanging.
    if (!reply.empty()) out_ << reply << '\n' << std::flush;
  }
}

bool Driver::isGroup(const std::string& word) const {
  // Keys are sorted, so if some key starts with "prefs " this is the first such key. The added
  // space keeps "pre" from matching "prefs get".
  auto first = commands_.lower_bound(word + " ");
  return first != commands_.end() && first->first.starts_with(word + " ");
}

std::string Driver::answer(std::string_view line) {
  // getline removes only the newline; with CRLF input the carriage return would otherwise stay on
  // the line.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  Tokens tokens = tokenize(line);
  if (!tokens.error.empty()) return failureLine(tokens.error);
  const auto& words = tokens.words;
  if (words.empty()) return {};

  // A command of a group is named by its first two words ("prefs get").
  size_t nameWords = 1;
  auto it = commands_.end();
  // The two-word name is tried first: "prefs get x" leaves the argument x, while "step 5" finds no
  // such key and falls back to "step" with the argument 5.
  if (words.size() > 1) it = commands_.find(words[0] + " " + words[1]);
  if (it != commands_.end()) nameWords = 2;
  else it = commands_.find(words[0]);
  if (it == commands_.end()) {
    if (!isGroup(words[0])) return failureLine("unknown command '" + words[0] + "'");
    if (words.size() == 1) return failureLine("'" + words[0] + "' needs a command after it");
    return failureLine("unknown command '" + words[0] + " " + words[1] + "'");
  }

  const DriverCommand& command = it->second;
  CommandArgs args(words.begin() + long(nameWords), words.end());
  // Commands index their arguments up to minArgs without checking, so this test must come before
  // run.
  if (args.size() < command.minArgs || args.size() > command.maxArgs) return failureLine("usage: " + command.usage);
  try {
    return successLine(command.run(session_, args));
  } catch (const std::exception& e) {
    return failureLine(e.what());
  } catch (...) {
    return failureLine(it->first + ": failed with an exception that is not a std::exception");
  }
}

}  // namespace sea
