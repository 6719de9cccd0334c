// The preference store behind platform/prefs.h: string keys holding either an
// integer or a text, kept in <profile>/prefs.sqlite (SQLite, WAL journal,
// synchronous=NORMAL, one row per key).
//
// Reads come from an in-memory copy. A write is committed to the file
// before it returns (so a value survives the process being killed right
// after) unless the file is locked by another process or cannot be written
// now: then the write never waits for it. It is kept, in order, holds in
// memory at once, and is retried every quarter second of real time (through
// frameRan) until it is in the file, and once more, waiting, when the store
// closes. Several processes may share one profile: SQLite's locks keep the
// file whole, the last write of a key wins, and each process picks up the
// others' writes when refreshIfChanged() runs (every quarter second too).
//
// A file that cannot be read as a store is moved aside as
// "prefs.sqlite.corrupt-<UTC time>" and the store starts empty; one that can
// be read but not written (a read-only profile) is read, and writes hold
// for this run only. docs/prefs.md has the details.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sea {

class Log;

class PrefStore {
 public:
  // Opens (creating if needed) <dir>/prefs.sqlite; creates `dir` if missing.
  // Problems are reported to `log`, which must outlive the store.
  PrefStore(const std::filesystem::path& dir, Log& log);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // `absent` when the key is missing or holds a text.
  int getInt(std::string_view key, int absent) const;
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  // `absent` when the key is missing or holds an integer.
  std::string getString(std::string_view key, std::string_view absent) const;
  void setString(std::string_view key, std::string_view value);

  struct Entry {
    std::string key;
    bool isInt;
    int64_t intValue;  // when isInt
    std::string text;  // when not isInt
  };
  // Every key, sorted by key.
  std::vector<Entry> list() const;

  // Removes every key (for the `sharksea prefs reset` command; the game
  // itself never deletes).
  void reset();

  // Writes made but not yet in the file (locked, or not writable now).
  size_t unsavedWrites() const { return pending_.size(); }
  // Saves the kept writes, waiting up to 5 seconds for another process's
  // lock (for a command that can wait; the game never calls it during
  // play); true when none is left unsaved.
  bool saveKeptWaiting();
  // True while kept writes have waited kTroubleSeconds or more, or cannot
  // be saved at all (a read-only profile): what the window tells the player.
  bool savingHeldUp() const { return troubleLogged_; }
  static constexpr double kTroubleSeconds = 1.0;

  // Reloads the in-memory copy when another connection changed the file.
  void refreshIfChanged();
  // Once per frame: refreshIfChanged() on the first frame and then once
  // every kOthersCheckSeconds by the wall clock, however fast frames run.
  // Asking SQLite every frame (or every few frames of a headless run, which
  // plays many game seconds in one of the wall clock's) would cost more
  // than the game.
  void frameRan();
  static constexpr double kOthersCheckSeconds = 0.25;

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  struct DbCloser { void operator()(sqlite3* db) const; };
  struct StatementFinalizer { void operator()(sqlite3_stmt* statement) const; };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  enum class OpenResult { Opened, Unreadable, Unavailable };

  void open();
  OpenResult tryOpen(std::string& reason);
  int enterWalMode();
  int singleAnswer(const char* sql, std::string& answer);
  int prepareStatements();
  void closeDb();
  bool moveAside(const std::string& reason);
  bool readAll(Values& into, std::string& reason);
  int64_t dataVersion();
  void reload();
  void store(std::string_view key, Value value);
  // Writes the kept writes in order, each waiting at most `waitMs` for
  // another process's lock; stops at the first that fails.
  void saveKept(int waitMs);
  bool save(std::string_view key, const Value& value, int waitMs, std::string& reason);
  bool openReadOnly(std::string& reason);

  std::filesystem::path file_;
  Log& log_;
  Values values_;
  // Writes not yet in the file, oldest first, one per key (a later write of
  // a key replaces its value where it stands). They stay in force over
  // reloads, and are retried.
  std::vector<std::pair<std::string, Value>> pending_;
  std::optional<std::chrono::steady_clock::time_point> keptSince_;  // when the oldest kept write was made
  bool lastFailureWasLock_ = false;  // the last failed write met another process's lock
  bool troubleLogged_ = false;  // a stretch of unsaved writes is logged once, not each write
  bool readOnly_ = false;       // read from a file this process may not write
  int64_t seenDataVersion_ = 0;
  std::optional<std::chrono::steady_clock::time_point> lastOthersCheck_;  // when frameRan last asked
  std::unique_ptr<sqlite3, DbCloser> db_;  // null when the file could not be opened
  Statement upsert_;
  Statement selectAll_;
  Statement deleteAll_;
  Statement dataVersion_;
};

// Where the store lives unless --profile says otherwise:
// $XDG_DATA_HOME/sharksea, else $HOME/.local/share/sharksea.
std::filesystem::path defaultProfileDir();

}  // namespace sea
