// A preference file that cannot be read is moved aside, byte for byte, with
// a warning, and the game goes on with an empty store; a file that is only
// out of reach is left where it is.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/TestEngine.h"
#include "engine/core/shell/Log.h"
#include "engine/prefs/PrefStore.h"

namespace sea {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which the damage test uses to tell that
// there was no log file to follow.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed before the function returns and a
// store can open it straight away.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The bytes are the same on every run: 7, 138, 18 and so on, repeating after 251. They do not
// begin with SQLite's header text, so the file cannot pass for a database.
std::string garbage(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 131 + 7) % 251);
  return bytes;
}

// A real, closed store with enough keys to span several pages.
void writeRealStore(const fs::path& dir) {
  Log log;
  PrefStore store(dir, log);
  // The store is closed when the function ends, so callers can cut the file without an open
  // connection on it.
  for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
}

void truncateTo(const fs::path& file, double fraction) {
  fs::resize_file(file, uintmax_t(double(fs::file_size(file)) * fraction));
}

// Opening creates the file when it is absent, so one call is enough to build a database from
// nothing.
void execSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Files in `dir` named like a set-aside copy of the store.
std::vector<fs::path> asideCopies(const fs::path& dir) {
  // "prefs.sqlite.corrupt-20261223T051500Z", maybe with "-2", "-3", ...
  auto isSetAside = [](const std::string& n) {
    const std::string prefix = "prefs.sqlite.corrupt-";
    if (n.rfind(prefix, 0) != 0 || n.size() < prefix.size() + 16) return false;
    // The stamp is 16 characters: eight digits, T at index 8, six digits and Z at index 15.
    std::string stamp = n.substr(prefix.size(), 16);
    for (size_t i = 0; i < 16; ++i) {
      bool digit = std::isdigit(static_cast<unsigned char>(stamp[i])) != 0;
      if ((i == 8 && stamp[i] != 'T') || (i == 15 && stamp[i] != 'Z') || (i != 8 && i != 15 && !digit)) return false;
    }
    // What follows the stamp may be nothing or a dash with digits. A "-wal" ending is refused, so
    // a log moved along with its store is not counted as a second copy.
    std::string rest = n.substr(prefix.size() + 16);
    return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                            std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
  };
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (isSetAside(entry.path().filename().string())) found.push_back(entry.path());
  // A directory is listed in no fixed order, so sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// `apply` receives an empty folder and leaves in it a preference file that the store must refuse.
struct Damage {
  const char* name;
  std::function<void(const fs::path& dir)> apply;
};

const Damage kDamages[] = {
    {"not a database at all",
     [](const fs::path& dir) {
       writeBytes(dir / "prefs.sqlite", garbage(8192));
       writeBytes(dir / "prefs.sqlite-wal", garbage(100));
     }},
    {"real store cut in half",
     [](const fs::path& dir) {
       writeRealStore(dir);
       truncateTo(dir / "prefs.sqlite", 0.5);
     }},
    {"real store cut inside its header",
     [](const fs::path& dir) {
       writeRealStore(dir);
       // SQLite's file header is 100 bytes long, so 60 bytes end in the middle of it.
       fs::resize_file(dir / "prefs.sqlite", 60);
     }},
    {"database with another table layout",
     [](const fs::path& dir) {
       // This is a sound SQLite file that opens without trouble; only its columns are not the
       // store's. It must be set aside like the broken ones.
       execSql(dir / "prefs.sqlite",
               "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('a', 1)");
     }},
};

TEST(PrefStoreDamage, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    damage.apply(dir.path());
    // Both files are read before the store opens, because opening is what moves them away.
    std::string original = readBytes(dir.path() / "prefs.sqlite");
    std::string wal = readBytes(dir.path() / "prefs.sqlite-wal");

    Log log;
    {
      // The inner scope closes the store before the folder is examined and opened again. The write
      // shows that the replacement store accepts values.
      PrefStore store(dir.path(), log);
      EXPECT_TRUE(store.list().empty());
      store.setInt("playerCash", 5);
    }
    std::vector<fs::path> copies = asideCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
    EXPECT_TRUE(readBytes(copies[0]) == original) << "the copy differs from the damaged file";
    if (!wal.empty()) {
      EXPECT_TRUE(readBytes(copies[0].string() + "-wal") == wal) << "the log went missing";
    }

    // One warning covers the whole event, even when a log file was moved too, and it must name
    // both the old path and the new file.
    ASSERT_EQ(log.all().size(), 1u);
    const LogLine& warning = log.all()[0];
    EXPECT_EQ(warning.level, LogLevel::Warning);
    EXPECT_NE(warning.text.find((dir.path() / "prefs.sqlite").string()), std::string::npos);
    EXPECT_NE(warning.text.find(copies[0].filename().string()), std::string::npos);

    // The fresh store is a good one.
    Log again;
    // A separate log shows that the second opening finds nothing to complain about.
    EXPECT_EQ(PrefStore(dir.path(), again).getInt("playerCash", 0), 5);
    EXPECT_TRUE(again.all().empty());
  }
}

// The two openings can fall within the same second and so get the same time stamp, in which case
// the second copy needs another name. The sizes, 4096 and 5000, show that both files survived.
TEST(PrefStoreDamage, EarlierSetAsideCopyIsNeverOverwritten) {
  TempDir dir;
  Log log;
  writeBytes(dir.path() / "prefs.sqlite", garbage(4096));
  { PrefStore store(dir.path(), log); }
  writeBytes(dir.path() / "prefs.sqlite", garbage(5000));
  { PrefStore store(dir.path(), log); }
  std::vector<fs::path> copies = asideCopies(dir.path());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(fs::file_size(copies[0]), fs::file_size(copies[1]));
}

// A folder where the file should be: nothing to read, nothing to move; the
// run goes on in memory and says its writes are not saved.
TEST(PrefStoreDamage, FileOutOfReachIsLeftAloneAndTheRunGoesOnInMemory) {
  TempDir dir;
  fs::create_directory(dir.path() / "prefs.sqlite");
  Log log;
  PrefStore store(dir.path(), log);
  ASSERT_FALSE(log.all().empty());
  EXPECT_EQ(log.all()[0].level, LogLevel::Error);
  EXPECT_TRUE(asideCopies(dir.path()).empty());
  EXPECT_TRUE(fs::is_directory(dir.path() / "prefs.sqlite"));

  store.setInt("playerCash", 70);
  EXPECT_EQ(store.getInt("playerCash", 0), 70);
  EXPECT_TRUE(log.contains("\"playerCash\" could not be saved"));
  // With no file behind it, a refresh must not throw away the value held in memory.
  store.refreshIfChanged();
  EXPECT_EQ(store.getInt("playerCash", 0), 70);
}

// A profile the game may read but not write (a read-only folder and file)
// is read: the saved progress is there, changes hold for the run, and the
// store says it cannot save. Run as another user when the tests run as
// root, whom file modes do not stop.
TEST(PrefStoreDamage, AReadOnlyProfileIsReadAndItsChangesHoldForTheRun) {
  TempDir dir;
  {
    Log log;
    PrefStore store(dir.path(), log);
    store.setInt("playerCash", 4200);
    store.setInt("levelTwo", 1);
  }
  fs::permissions(dir.path() / "prefs.sqlite", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  pid_t child = fork();
  if (child == 0) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Log log;
    PrefStore store(dir.path(), log);
    if (store.getInt("playerCash", 0) != 4200 || store.getInt("levelTwo", 0) != 1) _exit(4);
    if (!log.contains("can only be read")) _exit(5);
    store.setInt("playerCash", 5200);
    if (store.getInt("playerCash", 0) != 5200 || !store.savingHeldUp()) _exit(6);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(dir.path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: cannot change user, 4: progress not read, 5: not said, 6: the change";
  Log log;
  EXPECT_EQ(PrefStore(dir.path(), log).getInt("playerCash", 0), 4200);
}

}  // namespace
}  // namespace sea
