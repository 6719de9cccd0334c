// The preference store within one process: reads, types, listing, reset,
// rows it cannot use, two stores on one file, and writes that fail.
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <optional>

#include "engine/core/shell/Log.h"
#include "support/EnvironmentOverride.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using testing::TempDir;

// Level and text must match in the same line. The whole log is scanned, so a line written earlier
// in the test, by whichever store shares the log, counts as well.
bool hasLine(const Log& log, LogLevel level, std::string_view needle) {
  for (const LogLine& line : log.all())
    if (line.level == level && line.text.find(needle) != std::string::npos) return true;
  return false;
}

bool hasLevel(const Log& log, LogLevel level) {
  for (const LogLine& line : log.all())
    if (line.level == level) return true;
  return false;
}

// Google Test builds a new fixture for each test, so keys and log lines do not carry over. Stores
// are locals of the test body and are destroyed before `dir` and `log`. Stores in a test share
// `log`, so one check for an empty log covers them all.
class PrefStoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  Log log;
};

TEST_F(PrefStoreTest, AbsentKeysReadAsTheCallersValue) {
  PrefStore store(dir.path(), log);
  EXPECT_EQ(store.getInt("playerCash", 0), 0);
  // A second fallback for the same key shows that the first read neither stored nor remembered its
  // 0.
  EXPECT_EQ(store.getInt("playerCash", -7), -7);
  EXPECT_EQ(store.getString("VersionNum", ""), "");
  EXPECT_EQ(store.getString("VersionNum", "none"), "none");
  EXPECT_FALSE(store.hasKey("playerCash"));
  EXPECT_TRUE(store.list().empty());
  EXPECT_TRUE(log.all().empty());
  EXPECT_EQ(store.file(), dir.path() / "prefs.sqlite");
}

TEST_F(PrefStoreTest, CreatesMissingFolders) {
  std::filesystem::path nested = dir.path() / "a" / "b";
  // The temporary store is destroyed at the end of the statement, so the 1 read on the next line
  // has to come from the file.
  PrefStore(nested, log).setInt("levelTwo", 1);
  EXPECT_EQ(PrefStore(nested, log).getInt("levelTwo", 0), 1);
  EXPECT_TRUE(log.all().empty());
}

// A key holds one type at a time; the other type's read gives `absent`, and
// the replacement is what the file keeps too.
TEST_F(PrefStoreTest, WritingTheOtherTypeReplacesTheValue) {
  struct Case {
    const char* name;
    bool textFirst;
  };
  for (Case c : {Case{"integer then text", false}, Case{"text then integer", true}}) {
    SCOPED_TRACE(c.name);
    // Checks the state after the second write, once on the live store and once on a reopened one.
    // With `textFirst` the integer 7 is left, so the text read gives "absent". Otherwise the text
    // "7" is left, and the integer read gives -1 although the text looks like a number.
    auto expectReplaced = [&](const PrefStore& store) {
      ASSERT_EQ(store.list().size(), 1u);
      EXPECT_EQ(store.list()[0].isInt, c.textFirst);
      EXPECT_EQ(store.getInt("key", -1), c.textFirst ? 7 : -1);
      EXPECT_EQ(store.getString("key", "absent"), c.textFirst ? "absent" : "7");
    };
    // A folder for each case, so the second does not start with the key left by the first.
    TempDir profile;
    {
      PrefStore store(profile.path(), log);
      if (c.textFirst) {
        store.setString("key", "7");
        store.setInt("key", 7);
      } else {
        store.setInt("key", 7);
        store.setString("key", "7");
      }
      expectReplaced(store);
    }
    expectReplaced(PrefStore(profile.path(), log));
  }
}

TEST_F(PrefStoreTest, ListIsSortedByKeyWithEachType) {
  PrefStore store(dir.path(), log);
  store.setInt("playerCash", 2500);
  store.setString("VersionNum", "1.0.3");
  store.setInt("levelTwo", 1);
  store.setString("playerName", "");
  std::vector<PrefStore::Entry> entries = store.list();
  ASSERT_EQ(entries.size(), 4u);
  // The order is by character code: the capital V sorts before l and p, where an order blind to
  // case would put this key last. In the same way "playerCash" precedes "playerName" because C
  // comes before N.
  EXPECT_EQ(entries[0].key, "VersionNum");
  EXPECT_FALSE(entries[0].isInt);
  EXPECT_EQ(entries[0].text, "1.0.3");
  EXPECT_EQ(entries[1].key, "levelTwo");
  EXPECT_TRUE(entries[1].isInt);
  EXPECT_EQ(entries[1].intValue, 1);
  EXPECT_EQ(entries[2].key, "playerCash");
  EXPECT_EQ(entries[2].intValue, 2500);
  EXPECT_EQ(entries[3].key, "playerName");
  EXPECT_FALSE(entries[3].isInt);
  EXPECT_EQ(entries[3].text, "");
}

TEST_F(PrefStoreTest, ResetEmptiesTheFileToo) {
  PrefStore store(dir.path(), log);
  PrefStore other(dir.path(), log);
  store.setInt("playerCash", 10);
  store.setString("VersionNum", "2");
  store.reset();
  EXPECT_TRUE(store.list().empty());
  other.refreshIfChanged();
  EXPECT_TRUE(other.list().empty());
  // A store opened only now has no memory of the old values, so a row left in the file would show
  // up here.
  EXPECT_TRUE(PrefStore(dir.path(), log).list().empty());
  EXPECT_FALSE(hasLevel(log, LogLevel::Error));
}

TEST_F(PrefStoreTest, RowsThatAreNeitherIntegerNorTextAreIgnoredAndKept) {
  { PrefStore(dir.path(), log).setInt("levelTwo", 1); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  // Written through SQLite directly, as the store's own setters take only an int or text.
  // 5000000000 is a valid SQLite integer but is above the int limit of 2147483647. An empty blob
  // is still a blob, not an empty text.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('tooBig', 5000000000), ('fraction', 1.5), "
                         "('bytes', x'00ff'), ('noBytes', x'')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  PrefStore store(dir.path(), log);
  EXPECT_EQ(store.getInt("levelTwo", 0), 1);
  const std::pair<const char*, const char*> ignored[] = {{"tooBig", "holds 5000000000, which"},
                                                         {"fraction", "holds 1.5, which"},
                                                      {"bytes", "holds 2 bytes of binary data, which"},
                                                      {"noBytes", "holds 0 bytes of binary data, which"}};
  for (const auto& [key, said] : ignored) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.hasKey(key));
    EXPECT_TRUE(hasLine(log, LogLevel::Warning, std::string("\"") + key + "\" " + said));
  }
  EXPECT_EQ(store.list().size(), 1u);

  // Still in the file, untouched.
  ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  int rows = 0;
  // The count gives one row, so the callback runs once. If the query fails, `rows` stays 0 and the
  // check below catches it.
  sqlite3_exec(
      db, "SELECT count(*) FROM prefs",
      [](void* out, int, char** columns, char**) {
        *static_cast<int*>(out) = std::atoi(columns[0]);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  // One row from the store plus the four inserted by hand.
  EXPECT_EQ(rows, 5);
}

// Reads come from memory: a store sees another connection's writes only once
// it refreshes, and then the last write of each key wins.
TEST_F(PrefStoreTest, TwoStoresOnOneFileSeeEachOtherAfterRefresh) {
  PrefStore a(dir.path(), log);
  PrefStore b(dir.path(), log);

  a.setInt("playerCash", 100);
  EXPECT_FALSE(b.hasKey("playerCash"));
  b.refreshIfChanged();
  EXPECT_EQ(b.getInt("playerCash", 0), 100);

  b.setString("playerCash", "replaced");
  b.setInt("levelTwo", 1);
  a.refreshIfChanged();
  // The refresh has to drop the integer 100 that `a` still held, not just add the text beside it.
  EXPECT_EQ(a.getInt("playerCash", -1), -1);
  EXPECT_EQ(a.getString("playerCash", ""), "replaced");
  EXPECT_EQ(a.getInt("levelTwo", 0), 1);

  // Neither store refreshes between these writes, so `b` overwrites a 3 it has not seen. Its write
  // is the later one, so both end with 1.
  a.setInt("levelOneStars", 3);
  b.setInt("levelOneStars", 1);
  a.refreshIfChanged();
  b.refreshIfChanged();
  EXPECT_EQ(a.getInt("levelOneStars", 0), 1);
  EXPECT_EQ(b.getInt("levelOneStars", 0), 1);
  EXPECT_TRUE(log.all().empty());
}

// Makes every file write that grows a file fail, as a full disk does, until
// the end of the scope.
class FileGrowthBlocked {
 public:
  FileGrowthBlocked() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit none = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call returns an error that the code under test can handle.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
  }
  ~FileGrowthBlocked() {
    // The limit goes back first, while the signal is still ignored, so no write can meet the
    // default handler with the limit in force. Both settings apply to the whole process, not just
    // this thread.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST_F(PrefStoreTest, AFailedWriteIsLoggedKeptAndSavedOnceTheFileTakesIt) {
  PrefStore store(dir.path(), log);
  PrefStore other(dir.path(), log);
  store.setInt("playerCash", 100);
  // Written after `store` was opened and not yet known to it, so seeing this key later proves that
  // a reload took place.
  other.setInt("levelThere", 1);
  {
    FileGrowthBlocked blocked;
    store.setInt("playerCash", 900);
    store.setInt("levelTwo", 1);
    EXPECT_TRUE(hasLine(log, LogLevel::Error, "\"playerCash\""));
    EXPECT_TRUE(hasLine(log, LogLevel::Error, store.file().string()));
    EXPECT_EQ(store.getInt("playerCash", 0), 900);
    // One for each key set while blocked: "playerCash" at 900 and "levelTwo" at 1.
    EXPECT_EQ(store.unsavedWrites(), 2u);
    EXPECT_TRUE(store.savingHeldUp());

    // Another process's write makes this store reload; the kept values
    // still hold here, while the file has the last saved one.
    store.refreshIfChanged();
    EXPECT_EQ(store.getInt("levelThere", 0), 1);
    EXPECT_EQ(store.getInt("playerCash", 0), 900);
    // A new store knows only the file, where the 100 saved before the block is still the value.
    EXPECT_EQ(PrefStore(dir.path(), log).getInt("playerCash", 0), 100);
  }
  // Once the file takes writes again the kept ones go in, in order.
  store.refreshIfChanged();
  // No new set call was needed: the refresh alone has to write the kept values.
  EXPECT_EQ(store.unsavedWrites(), 0u);
  EXPECT_FALSE(store.savingHeldUp());
  EXPECT_TRUE(hasLine(log, LogLevel::Info, "the kept preferences are saved now"));
  PrefStore reopened(dir.path(), log);
  EXPECT_EQ(reopened.getInt("playerCash", 0), 900);
  EXPECT_EQ(reopened.getInt("levelTwo", 0), 1);
}

using testing::EnvironmentOverride;

TEST(DefaultProfileDir, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  // An absolute data folder is used with "sharksea" appended. Unset, empty and relative values all
  // give the same path under HOME.
  const Case cases[] = {
      {"/data/home", "/data/home/sharksea"},
      {nullptr, "/home/diver/.local/share/sharksea"},
      {"", "/home/diver/.local/share/sharksea"},
      {"relative/dir", "/home/diver/.local/share/sharksea"},  // not absolute: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    EnvironmentOverride env;
    env.set("HOME", "/home/diver");
    env.set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(defaultProfileDir(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace sea
