// The preference store on SQLite: opening (and setting aside a damaged file),
// loading into memory, committed writes, and picking up other processes'
// writes.
#include "engine/prefs/PrefStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/data/AsideName.h"
#include "engine/core/shell/Log.h"

namespace sea {

namespace {

// How long opening the store, and saving the kept writes when it closes,
// wait for another process holding the file's lock. A write during play
// does not wait at all: it is kept and retried.
constexpr int kBusyTimeoutMs = 5000;

// The one file name within the profile folder. withSuffix builds the names of the side files and
// of a set-aside copy from it.
constexpr const char* kFileName = "prefs.sqlite";
// SQLite names its write-ahead log and shared-memory files after the database file. moveAside
// renames them along with it, since a log left behind would lie beside the fresh store under the
// name SQLite looks for.
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm"};

// Untyped value column: SQLite keeps each value as the integer or text it was
// written as.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// One statement covers new and existing keys, so no separate lookup can race with another process.
// No transaction is opened around it, so each successful run is its own commit.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// The number changes when another connection commits to the file, not when this one does, so our
// own writes cause no reload.
constexpr const char* kDataVersion = "PRAGMA data_version";

// SQLite's answers that mean the file's content is not a store we can read,
// as opposed to the file being out of reach for now (locked, no permission,
// disk trouble).
bool meansUnreadable(int rc) {
  // Extended codes keep the primary code in their low byte: 267, a kind of SQLITE_CORRUPT, gives
  // 267 & 0xff = 11, which is SQLITE_CORRUPT itself.
  int primary = rc & 0xff;
  // SQLITE_ERROR counts as well because preparing the statements gives it when an existing prefs
  // table lacks the key or value column.
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path out = file;
  out += suffix;
  return out;
}

// Never hands SQLite a null pointer: that would store NULL, not "".
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must stay alive
  // until the statement has been stepped. The length is passed along, so the view needs no closing
  // zero.
  sqlite3_bind_text(statement, index, text.data() ? text.data() : "", int(text.size()),
                    SQLITE_STATIC);
}

std::string inQuotes(std::string_view key) {
  std::string quoted = "\"";
  quoted.append(key).append("\"");
  return quoted;
}

}  // namespace

// sqlite3_close refuses while statements are still unfinalized. The statement members are declared
// after db_ and so are destroyed before it; keep that order.
void PrefStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close(db); }
void PrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefStore::PrefStore(const std::filesystem::path& dir, Log& log)
    : file_(dir / kFileName), log_(log) {
  open();
}

PrefStore::~PrefStore() {
  if (!saveKeptWaiting())
    log_.write(LogLevel::Error, "preference store " + file_.string() + ": " + std::to_string(pending_.size()) +
                                    " preference(s) could not be saved before closing, " + inQuotes(pending_[0].first) +
                                    " first; they held only for this run");
}

void PrefStore::open() {
  std::string reason;
  OpenResult result = OpenResult::Unavailable;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    reason = "cannot create its folder: " + ec.message();
  } else {
    result = tryOpen(reason);
  }
  if (result == OpenResult::Unreadable) {
    if (!moveAside(reason)) return;
    result = tryOpen(reason);
  }
  if (result == OpenResult::Unavailable) {
    closeDb();
    std::string readOnlyReason;
    if (openReadOnly(readOnlyReason)) {
      log_.write(LogLevel::Warning, "preference store " + file_.string() + " can only be read (" + reason +
                                        "); what is saved there is read, changes of this run will not be saved");
      return;
    }
  }
  if (result != OpenResult::Opened) {
    closeDb();
    log_.write(LogLevel::Error, "preference store " + file_.string() + " could not be opened (" +
                                    reason + "); preferences of this run will not be saved");
  }
  // From here on nothing waits for another process's lock during play.
  if (db_) sqlite3_busy_timeout(db_.get(), 0);
}

// A profile this process may read but not write (a read-only folder or
// file): the saved values are read once and the file is let go. A store in
// write-ahead-log mode needs its -shm file, which a read-only folder cannot
// hold; then the file is read as unchanging ("immutable"), without it.
bool PrefStore::openReadOnly(std::string& reason) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) {
    reason = "there is no file to read";
    return false;
  }
  std::string uri = "file:";
  for (unsigned char c : file_.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += char(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
    closeDb();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) continue;
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    Values loaded;
    if (prepareStatements() != SQLITE_OK || !readAll(loaded, reason)) continue;
    values_ = std::move(loaded);
    closeDb();
    readOnly_ = true;
    return true;
  }
  reason = db_ ? sqlite3_errmsg(db_.get()) : "it cannot be opened";
  closeDb();
  return false;
}

// Leaves the connection open on failure, because moveAside still has to change a setting on it
// before closing. Success means the statements are ready and values_ holds the file's content.
PrefStore::OpenResult PrefStore::tryOpen(std::string& reason) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  // SQLite usually hands out a connection even when opening fails, and it must be closed too, so
  // db_ takes it before rc is looked at.
  db_.reset(raw);
  auto failed = [&](int code) {
    reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    return meansUnreadable(code) ? OpenResult::Unreadable : OpenResult::Unavailable;
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db_.get(), 1);
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

  // Look before changing anything, so that a file we cannot use is set
  // aside exactly as it was found. quick_check answers "ok" or the first
  // fault it found; both queries answer one row.
  std::string verdict;
  // Opening does not yet read the file, so one that is no database at all first shows itself here.
  if ((rc = singleAnswer("PRAGMA quick_check(1)", verdict)) != SQLITE_OK) return failed(rc);
  if (verdict != "ok") {
    reason = "damaged: " + verdict;
    return OpenResult::Unreadable;
  }
  std::string named;
  rc = singleAnswer("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", named);
  if (rc != SQLITE_OK) return failed(rc);
  bool hasTable = named != "0";
  // Preparing against an existing table also checks that it has the columns we use, before
  // anything is written. A new file has no table yet, so its statements wait until kCreateTable
  // has run.
  if (hasTable && (rc = prepareStatements()) != SQLITE_OK) return failed(rc);

  if ((rc = enterWalMode()) != SQLITE_OK) return failed(rc);
  // The synchronous setting belongs to the connection and is not kept in the file, so every open
  // sets it. Creating the table does nothing if it exists, even if another process made it a
  // moment ago.
  for (const char* sql : {"PRAGMA synchronous=NORMAL", kCreateTable}) {
    rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }
  if (!hasTable && (rc = prepareStatements()) != SQLITE_OK) return failed(rc);

  // Taken before the rows are read: a commit that lands in between then shows up as a change at
  // the next check. Taken afterwards, it would be counted as seen and missed.
  seenDataVersion_ = dataVersion();
  Values loaded;
  if (!readAll(loaded, reason)) return failed(sqlite3_errcode(db_.get()));
  values_ = std::move(loaded);
  return OpenResult::Opened;
}

// Switching a file to WAL needs its exclusive lock and, unlike other
// statements, does not wait for it: two processes opening a new profile at
// once would see "database is locked". Retry while another holds the lock.
int PrefStore::enterWalMode() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    int rc = sqlite3_exec(db_.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Success and other errors return at once. A lock still held at the deadline returns busy,
    // which tryOpen reports as Unavailable, so the file is not moved aside.
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) return rc;
    sqlite3_sleep(2);
  }
}

// For queries with one row and one column: a further row would overwrite the answer, and no row
// leaves it as it was.
int PrefStore::singleAnswer(const char* sql, std::string& answer) {
  return sqlite3_exec(
      db_.get(), sql,
      [](void* out, int, char** columns, char**) {
        *static_cast<std::string*>(out) = columns[0] ? columns[0] : "";
        // Anything but zero would make sqlite3_exec stop and report an abort.
        return 0;
      },
      &answer, nullptr);
}

int PrefStore::prepareStatements() {
  std::pair<Statement*, const char*> statements[] = {
      {&upsert_, kUpsert}, {&selectAll_, kSelectAll}, {&deleteAll_, kDeleteAll},
      {&dataVersion_, kDataVersion}};
  for (auto [statement, sql] : statements) {
    sqlite3_stmt* prepared = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    // Stored before the check, so a failed prepare leaves this statement null and any earlier one
    // is finalized.
    statement->reset(prepared);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

void PrefStore::closeDb() {
  // Statements go first, since the connection cannot close while one of them is open.
  for (Statement* statement : {&upsert_, &selectAll_, &deleteAll_, &dataVersion_})
    statement->reset();
  db_.reset();
}

bool PrefStore::moveAside(const std::string& reason) {
  // Leave the damaged file exactly as found: no checkpoint into it on close.
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  closeDb();
  std::filesystem::path aside = asideName(file_, "corrupt");
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    log_.write(LogLevel::Error, "preference store " + file_.string() + " could not be read (" +
                                    reason + ") nor moved aside (" + ec.message() +
                                    "); preferences of this run will not be saved");
    return false;
  }
  for (const char* suffix : kSidecarSuffixes) {
    std::filesystem::path sidecar = withSuffix(file_, suffix);
    if (std::filesystem::exists(sidecar, ec))
      std::filesystem::rename(sidecar, withSuffix(aside, suffix), ec);
  }
  log_.write(LogLevel::Warning, "preference store " + file_.string() + " could not be read (" +
                                    reason + "); moved it to " + aside.string() +
                                    " and started an empty store");
  return true;
}

bool PrefStore::readAll(Values& into, std::string& reason) {
  sqlite3_stmt* select = selectAll_.get();
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 number = sqlite3_column_int64(select, 1);
        if (number >= INT_MIN && number <= INT_MAX) {
          into.insert_or_assign(std::move(key), int(number));
          continue;
        }
        break;
      }
      case SQLITE_TEXT: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        into.insert_or_assign(std::move(key),
                              std::string(text ? text : "", size_t(sqlite3_column_bytes(select, 1))));
        continue;
      }
      default: break;
    }
    // Left in the file untouched; the game reads the key as absent. The
    // type is taken before the value is read as text, which converts it.
    const int type = sqlite3_column_type(select, 1);
    std::string shown;
    if (type == SQLITE_BLOB) shown = std::to_string(sqlite3_column_bytes(select, 1)) + " bytes of binary data";
    else if (type == SQLITE_NULL) shown = "null";
    else shown = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    log_.write(LogLevel::Warning, "preference store " + file_.string() + ": key " + inQuotes(key) + " holds " +
                                      shown + ", which is neither a 32-bit integer nor a text; ignored");
  }
  if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db_.get());
  sqlite3_reset(select);
  return rc == SQLITE_DONE;
}

int64_t PrefStore::dataVersion() {
  sqlite3_stmt* pragma = dataVersion_.get();
  // If the query fails, the number already seen is returned, which refreshIfChanged takes as no
  // change.
  int64_t version = seenDataVersion_;
  if (sqlite3_step(pragma) == SQLITE_ROW) version = sqlite3_column_int64(pragma, 0);
  sqlite3_reset(pragma);
  return version;
}

void PrefStore::reload() {
  Values loaded;
  std::string reason;
  if (!readAll(loaded, reason)) {
    log_.write(LogLevel::Error, "preference store " + file_.string() + " could not be re-read (" +
                                    reason + "); keeping the values in memory");
    return;
  }
  for (const auto& [key, value] : pending_) loaded.insert_or_assign(key, value);
  values_ = std::move(loaded);
}

void PrefStore::refreshIfChanged() {
  if (!pending_.empty()) saveKept(0);
  if (!db_) return;
  int64_t version = dataVersion();
  if (version == seenDataVersion_) return;
  seenDataVersion_ = version;
  reload();
}

void PrefStore::frameRan() {
  const auto now = std::chrono::steady_clock::now();
  // No time is stored before the first call, so that one checks at once. After a check at 0.30 s,
  // frames before 0.55 s return here.
  if (lastOthersCheck_ && std::chrono::duration<double>(now - *lastOthersCheck_).count() < kOthersCheckSeconds) return;
  lastOthersCheck_ = now;
  refreshIfChanged();
}

bool PrefStore::save(std::string_view key, const Value& value, int waitMs, std::string& reason) {
  if (!db_) {
    reason = readOnly_ ? "the profile can only be read" : "the store is not open";
    lastFailureWasLock_ = false;
    return false;
  }
  sqlite3_busy_timeout(db_.get(), waitMs);
  sqlite3_stmt* upsert = upsert_.get();
  bindText(upsert, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert, 2, *number);
  } else {
    bindText(upsert, 2, std::get<std::string>(value));
  }
  const int rc = sqlite3_step(upsert);
  const bool saved = rc == SQLITE_DONE;
  lastFailureWasLock_ = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
  if (!saved) reason = sqlite3_errmsg(db_.get());
  sqlite3_reset(upsert);
  sqlite3_busy_timeout(db_.get(), 0);
  return saved;
}

bool PrefStore::saveKeptWaiting() {
  if (!pending_.empty()) saveKept(kBusyTimeoutMs);
  return pending_.empty();
}

void PrefStore::saveKept(int waitMs) {
  size_t saved = 0;
  std::string reason;
  while (saved < pending_.size() && save(pending_[saved].first, pending_[saved].second, waitMs, reason)) ++saved;
  pending_.erase(pending_.begin(), pending_.begin() + long(saved));
  if (pending_.empty()) {
    if (troubleLogged_)
      log_.write(LogLevel::Info, "preference store " + file_.string() + ": the kept preferences are saved now");
    troubleLogged_ = false;
    keptSince_.reset();
    return;
  }
  // A moment's lock (another process's write) is no trouble; one held past
  // kTroubleSeconds, or a file that cannot be written at all, is.
  const auto now = std::chrono::steady_clock::now();
  if (!keptSince_) keptSince_ = now;
  const bool held = !db_ || !lastFailureWasLock_ ||
                    std::chrono::duration<double>(now - *keptSince_).count() >= kTroubleSeconds;
  if (held && !troubleLogged_) {
    troubleLogged_ = true;
    log_.write(LogLevel::Error, "preference " + inQuotes(pending_[0].first) + " could not be saved to " +
                                    file_.string() + " (" + reason + "); it holds in memory, and it and later " +
                                    (db_ ? "changes are saved once the file can be written"
                                         : "changes hold only for this run"));
  }
}

void PrefStore::store(std::string_view key, Value value) {
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  // Behind writes already kept, a write takes its turn, so that the file
  // takes them in the order they were made; none of them waits for a lock.
  auto kept = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == key; });
  if (kept != pending_.end()) {
    kept->second = std::move(value);
  } else {
    pending_.emplace_back(std::string(key), std::move(value));
  }
  saveKept(0);
}

int PrefStore::getInt(std::string_view key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  // Types are not converted: a text "5" read as an integer gives `absent`.
  const int* number = std::get_if<int>(&it->second);
  return number ? *number : absent;
}

void PrefStore::setInt(std::string_view key, int value) { store(key, value); }

// True for either type, so getInt or getString can still answer `absent` for a key that exists.
bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string PrefStore::getString(std::string_view key, std::string_view absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(absent);
  const std::string* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string(absent);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
  store(key, std::string(value));
}

std::vector<PrefStore::Entry> PrefStore::list() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      entries.push_back({key, true, *number, {}});
    } else {
      entries.push_back({key, false, 0, std::get<std::string>(value)});
    }
  }
  // The map has no order of its own. Keys are unique, so the result is the same each time.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

void PrefStore::reset() {
  values_.clear();
  pending_.clear();
  bool emptied = false;
  std::string reason = "the store is not open";
  if (db_) {
    // Only the prefs command resets: it may wait for another process's lock.
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    emptied = sqlite3_step(deleteAll_.get()) == SQLITE_DONE;
    sqlite3_busy_timeout(db_.get(), 0);
    if (!emptied) reason = sqlite3_errmsg(db_.get());
    sqlite3_reset(deleteAll_.get());
  }
  if (!emptied)
    log_.write(LogLevel::Error,
               "preference store " + file_.string() + " could not be emptied (" + reason + ")");
}

std::filesystem::path defaultProfileDir() {
  // Relative values are invalid by the XDG rules and are ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to the home folder.
  if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
    return std::filesystem::path(dataHome) / "sharksea";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // With HOME unset or empty, the user database is asked for the home folder of the current
    // user.
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || !*home)
    throw std::runtime_error("no home directory is known for the preference store; use --profile DIR");
  return std::filesystem::path(home) / ".local" / "share" / "sharksea";
}

}  // namespace sea
