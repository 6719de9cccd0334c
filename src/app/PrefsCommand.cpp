// The `sharksea prefs` command: list, get, set and reset on a profile's
// preference store.
#include "app/PrefsCommand.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/shell/Log.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

namespace {

// Checks the words of a prefs command, opens the profile's store and carries out one action on it.
// The words are checked first, so wrong usage answers 2 without opening the store. From then on
// the store reports through its log: relayLog moves the lines to the error stream after opening
// and after writing, and an error line becomes exit code 1. Printed values share one form,
// integers bare and texts quoted.
constexpr const char* kUsage =
    "usage: sharksea prefs list             every key and its value, texts in double quotes\n"
    "       sharksea prefs get KEY          one value; exit code 1 when the key is absent\n"
    "       sharksea prefs set KEY VALUE    stores VALUE as an integer when it is a whole number\n"
    "                                       from -2147483648 to 2147483647, else as a text\n"
    "       sharksea prefs reset            removes every key\n"
    "The store is prefs.sqlite in the profile folder (--profile DIR).\n";

struct Usage {
  const char* command;
  size_t words;  // including the command itself
};
constexpr Usage kCommands[] = {{"list", 1}, {"get", 2}, {"set", 3}, {"reset", 1}};

// Empty when the words make a command, else what is wrong with them.
std::optional<std::string> usageError(const std::vector<std::string>& args) {
  if (args.empty()) return "prefs: missing a command";
  for (const Usage& usage : kCommands) {
    if (args[0] != usage.command) continue;
    // Both counts leave out the command itself: `set volume` has 2 words where 3 are needed, so
    // the message says expected 2, got 1.
    if (args.size() != usage.words)
      return "prefs " + args[0] + ": expected " + std::to_string(usage.words - 1) +
             " argument(s), got " + std::to_string(args.size() - 1);
    // The count check above has made sure that a second word is the KEY. An empty VALUE is
    // accepted and stored as a text.
    if (args.size() > 1 && args[1].empty()) return "prefs " + args[0] + ": KEY must not be empty";
    return std::nullopt;
  }
  return "prefs: unknown command \"" + args[0] + "\"";
}

// A text in double quotes, with quotes, backslashes and control characters
// escaped so that every value stays on one line.
std::string quotedText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped too; with it, UTF-8 text passes unchanged. A byte of 1 becomes \x01.
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string shownValue(const PrefStore::Entry& entry) {
  return entry.isInt ? std::to_string(entry.intValue) : quotedText(entry.text);
}

std::optional<PrefStore::Entry> findEntry(const PrefStore& store, const std::string& key) {
  for (PrefStore::Entry& entry : store.list())
    if (entry.key == key) return std::move(entry);
  return std::nullopt;
}

// The whole text must be used up, so "12a" is no number; neither are "", "+5", " 5" or 2147483648,
// which overflows int. "007" does parse, as 7, so its leading zeros are lost.
std::optional<int> wholeNumber(std::string_view text) {
  int number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Copies the store's new log lines to `err`; answers whether one was an error.
bool relayLog(Log& log, std::ostream& err) {
  bool anyError = false;
  for (const LogLine& line : log.take()) {
    // Keeps an error once seen, while the loop goes on to print the remaining lines.
    anyError = anyError || line.level == LogLevel::Error;
    err << "prefs: " << (line.level == LogLevel::Error ? "error: " : "warning: ") << line.text
        << '\n';
  }
  return anyError;
}

}  // namespace

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& profileDir,
                    std::ostream& out, std::ostream& err) {
  if (auto problem = usageError(args)) {
    err << *problem << '\n' << kUsage;
    return 2;
  }
  Log log;
  PrefStore store(profileDir, log);
  // Opening may log warnings, which are printed but do not stop the command; an error does, before
  // any value is read or changed.
  if (relayLog(log, err)) return 1;

  const std::string& command = args[0];
  if (command == "list") {
    for (const PrefStore::Entry& entry : store.list())
      out << entry.key << " = " << shownValue(entry) << '\n';
    return 0;
  }
  if (command == "get") {
    std::optional<PrefStore::Entry> entry = findEntry(store, args[1]);
    if (!entry) {
      err << "prefs get: " << quotedText(args[1]) << " is absent from " << store.file().string()
          << '\n';
      return 1;
    }
    out << shownValue(*entry) << '\n';
    return 0;
  }
  if (command == "set") {
    const std::string& key = args[1];
    std::optional<int> number = wholeNumber(args[2]);
    if (number) store.setInt(key, *number);
    else store.setString(key, args[2]);
    // A command can wait for another process's lock, as the game cannot.
    if (!store.saveKeptWaiting() && !relayLog(log, err))
      err << "prefs: " << quotedText(key) << " could not be saved to " << store.file().string() << '\n';
    // The unsaved writes are counted as well because the relay above may already have taken the
    // error line out of the log, and then this one finds nothing.
    if (relayLog(log, err) || store.unsavedWrites() > 0) return 1;
    out << key << " = " << (number ? std::to_string(*number) : quotedText(args[2])) << '\n';
    return 0;
  }
  // What is left here is reset, since usageError lets no other word through. A command added to
  // kCommands without a branch above would end up here and empty the store.
  store.reset();
  if (relayLog(log, err)) return 1;
  out << "prefs: emptied " << store.file().string() << '\n';
  return 0;
}

}  // namespace sea
