// Another process holding the store's lock while a level completes: the
// game plays on (no write waits for the lock), the stars and the unlock
// hold in the game at once, and they are in the file once the lock is let
// go, without anything more from the player. In the window the player is
// told, once, that progress cannot be saved for now.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <cstdio>
#include <thread>

#include "DriverProcess.h"
#include "Picture.h"
#include "DrawingChildren.h"
#include "VirtualDisplay.h"
#include "StoreLockHolder.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// What the file itself holds for a key, read by a connection of our own.
std::optional<int> inTheFile(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    if (select && sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return value;
}

TEST(StoreLock, ALevelCompletedWhileAnotherProcessHoldsTheLockIsSavedOnceItIsLetGo) {
  testing::TempDir profile;
  const std::filesystem::path file = profile.path() / "prefs.sqlite";
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  ASSERT_TRUE(drive.send("prefs set playerCash 0")["ok"]);
  ASSERT_EQ(drive.send("setglobal PlayerPositionManager.currentLevel 0")["value"], 0);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("step 1");

  testing::StoreLockHolder lock(file);
  ASSERT_TRUE(lock.holding());
  ASSERT_TRUE(drive.send("call /GameManager GameManager levelComplete")["ok"]);
  EXPECT_EQ(drive.send("step 30")["frames"], 30) << "the game goes on while the lock is held";
  const int stars = drive.send("field /GameManager GameManager starsRecieved")["value"];
  EXPECT_EQ(drive.send("prefs get levelOneStars")["value"], stars);
  EXPECT_EQ(drive.send("prefs get levelTwo")["value"], 1);
  EXPECT_EQ(drive.send("prefs get playerCash")["value"], 1000);
  EXPECT_EQ(inTheFile(file, "levelOneStars"), std::nullopt) << "not in the file while the lock is held";

  lock.letGo();
  // The kept writes are retried every quarter second of real time, as the game runs.
  for (int tries = 0; tries < 300 && !inTheFile(file, "levelTwo"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    drive.send("step 1");
  }
  EXPECT_EQ(inTheFile(file, "levelOneStars"), stars);
  EXPECT_EQ(inTheFile(file, "levelTwo"), 1);
  EXPECT_EQ(inTheFile(file, "playerCash"), 1000);
  EXPECT_EQ(drive.finish(), 0);
}

TEST(StoreLock, TheWindowTellsThePlayerOnceThatProgressCannotBeSavedNow) {
  testing::prepareDrawingChildren();
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.problem().empty()) << display.problem();
  testing::TempDir profile, pictures;
  const std::filesystem::path file = profile.path() / "prefs.sqlite";
  {
    testing::DriverProcess made(SEA_GAME_BINARY, {"--profile", profile.path().string()});
    ASSERT_TRUE(made.send("prefs set playerCash 5")["ok"]);
  }
  testing::StoreLockHolder lock(file);
  ASSERT_TRUE(lock.holding());
  // The start menu (after the four seconds of the splash) writes the sound switch.
  const std::filesystem::path shot = pictures.path() / "start-menu.png";
  const std::string command = "LP_NUM_THREADS=2 " + std::string(SEA_GAME_BINARY) + " play --profile " +
                              profile.path().string() + " --screenshot " + shot.string() + " --after 6 2>&1";
  FILE* game = popen(command.c_str(), "r");
  ASSERT_NE(game, nullptr);
  std::string said;
  char chunk[512];
  while (size_t n = fread(chunk, 1, sizeof chunk, game)) said.append(chunk, n);
  pclose(game);
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  // The note's title is drawn in yellow over the middle of the screen.
  testing::Picture picture(shot);
  ASSERT_GT(picture.width(), 0) << said;
  EXPECT_GT(picture.shareNear({440, 380, 400, 60}, {255, 214, 80}, 70), 0.05);
}

}  // namespace
}  // namespace sea
