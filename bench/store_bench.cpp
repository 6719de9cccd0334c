// The preference store against what it is built on, in pairs:
//   BM_Store_Write  vs BM_RawSqlite_Upsert   a committed write (aim: within 1.5x)
//   BM_Store_Read   vs BM_UnorderedMap_Read  a read from memory  (aim: within 3x)
// Writes vary the value, since SQLite skips rewriting identical bytes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/shell/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

// The integer keys a player's profile holds after a while.
constexpr std::array<std::string_view, 36> kGameKeys = {
    "playerCash",      "levelTwo",          "levelThere",      "levelFour",
    "levelFive",       "levelSix",          "levelSeven",      "levelEight",
    "levelNine",       "levelTen",          "levelOneStars",   "levelTwoStars",
    "levelThreeStars", "levelFourStars",    "levelFiveStars",  "levelSixStars",
    "levelSevenStars", "levelEightStars",   "levelNineStars",  "levelTenStars",
    "BowLocked",       "HuntingRifleLocked", "IronSpearLocked", "RifleLocked",
    "RevolverLocked",  "ShotgunLocked",     "WoodenSpearLocked", "firstLocked",
    "secondLocked",    "thirdLocked",       "forthLocked",     "SoundControll",
    "isAdVideo",       "unusedOne",         "unusedTwo",       "unusedThree"};

// A fresh profile folder for one benchmark, removed afterwards.
class ScratchProfile {
 public:
  ScratchProfile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sharksea-bench-XXXXXX").string();
    // mkdtemp fills in the six X's inside pattern's own buffer, so on success pattern holds the
    // folder's real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
  }
  ~ScratchProfile() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The profile is declared first and so destroyed last: the store is gone before its folder is
// removed.
void BM_Store_Write(benchmark::State& state) {
  ScratchProfile profile;
  sea::Log log;
  sea::PrefStore store(profile.path(), log);
  int value = 0;
  for (auto _ : state) store.setInt("playerCash", ++value);
  // Errors are looked for once, after the timed loop, and the first logged line becomes the reason
  // for the skip.
  if (!log.all().empty()) state.SkipWithError(log.all().front().text.c_str());
}
// Wall-clock time counts the waits on the disk, which CPU time would leave out.
BENCHMARK(BM_Store_Write)->UseRealTime();

// The same table, pragmas and statement as the store, with nothing around it.
void BM_RawSqlite_Upsert(benchmark::State& state) {
  ScratchProfile profile;
  sqlite3* db = nullptr;
  sqlite3_open_v2((profile.path() / "prefs.sqlite").c_str(), &db,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_busy_timeout(db, 5000);
  // CREATE TABLE has no IF NOT EXISTS because the folder is new on each run. The table must exist
  // before the upsert below can be prepared.
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v3(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  constexpr std::string_view key = "playerCash";
  int value = 0;
  for (auto _ : state) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying; the key is a literal, so it
    // outlives the statement.
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, ++value);
    // No transaction is open, so each step commits by itself and one iteration is one committed
    // write.
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    // A stepped statement must be reset before its parameters can be bound again in the next
    // round.
    sqlite3_reset(upsert);
  }
  // The statement goes first, since sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqlite_Upsert)->UseRealTime();

void BM_Store_Read(benchmark::State& state) {
  ScratchProfile profile;
  sea::Log log;
  sea::PrefStore store(profile.path(), log);
  // Each key is written before timing starts, so the timed reads look up stored keys, not absent
  // ones.
  for (size_t i = 0; i < kGameKeys.size(); ++i) store.setInt(kGameKeys[i], int(i));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.getInt(kGameKeys[next], 0));
    // Walks the keys in a ring without a division: after index 35 comes 0.
    next = next + 1 == kGameKeys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_Store_Read);

void BM_UnorderedMap_Read(benchmark::State& state) {
  std::unordered_map<std::string, int> map;
  // The map is searched by std::string, so the keys are built ahead to keep string construction
  // out of the timed loop.
  std::array<std::string, kGameKeys.size()> keys;
  for (size_t i = 0; i < kGameKeys.size(); ++i) {
    keys[i] = std::string(kGameKeys[i]);
    map[keys[i]] = int(i);
  }
  size_t next = 0;
  for (auto _ : state) {
    auto it = map.find(keys[next]);
    // A miss would give 0, the same fallback the store's read passes to getInt.
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_UnorderedMap_Read);

}  // namespace
