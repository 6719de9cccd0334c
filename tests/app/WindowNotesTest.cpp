// The window's notes: a scene with a list of controls of its own in
// content/controls.json gets it on F1, the others the common list; a list
// that does not fit is refused whole with its place in the file, and the
// game goes on with the common list.
#include <gtest/gtest.h>

#include <fstream>

#include "app/WindowNotes.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"
#include "engine/window/WindowLoop.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Uses the game's real content folder, so a change to its controls.json can fail this test.
TEST(WindowNotes, TheSwimmersDemonstrationListsItsOwnControlsAndTheGameTheBoats) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(SEA_CONTENT_DIR, engine->log()), unsavedNote()};
  EXPECT_FALSE(engine->log().contains("controls:"));
  const ScreenNote& swimmer = notes.controlsFor("swimmerDemo");
  // A different title shows that the scene got its own list and not the common one.
  EXPECT_NE(swimmer.title, notes.controls.title);
  // Looks for the word anywhere within a line. The title is not searched.
  auto mentions = [](const ScreenNote& note, const std::string& word) {
    for (const std::string& line : note.lines)
      if (line.find(word) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(mentions(swimmer, "下潜")) << "diving";
  EXPECT_FALSE(mentions(swimmer, "船")) << "nothing of the boat";
  // Compares addresses, not text: a scene without a list must be given the common note itself, so
  // controlsFor has to return a reference to that member and not to a copy.
  for (const char* scene : {"gameplay", "startMenu", "WeaponsShop"})
    EXPECT_EQ(&notes.controlsFor(scene), &notes.controls) << scene;
}

TEST(WindowNotes, AListThatDoesNotFitIsRefusedWithItsPlace) {
  // Twelve lines is the most a list may have. The case with thirteen puts "0" in front and uses
  // substr(1) to drop this text's opening bracket.
  const std::string twelve = R"(["1","2","3","4","5","6","7","8","9","10","11","12"])";
  // The pointer is the place in the file where the list went wrong. A bad line is named by its
  // index from 0, as in /scenes/pool/lines/0, while a missing or unknown member is reported at the
  // object that holds it. An empty scene name leaves nothing after the last slash.
  const struct {
    const char* what;
    std::string json;
    const char* pointer;  // empty: taken
  } cases[] = {
      {"a list", R"({"scenes": {"pool": {"title": "T", "lines": ["a", "b"]}}})", ""},
      {"twelve lines", R"({"scenes": {"pool": {"title": "T", "lines": )" + twelve + "}}}", ""},
      {"thirteen lines", R"({"scenes": {"pool": {"title": "T", "lines": ["0",)" + twelve.substr(1) + "}}}",
       "/scenes/pool/lines"},
      {"no lines", R"({"scenes": {"pool": {"title": "T", "lines": []}}})", "/scenes/pool/lines"},
      {"an empty line", R"({"scenes": {"pool": {"title": "T", "lines": [""]}}})", "/scenes/pool/lines/0"},
      {"a number for a line", R"({"scenes": {"pool": {"title": "T", "lines": [3]}}})", "/scenes/pool/lines/0"},
      {"no title", R"({"scenes": {"pool": {"lines": ["a"]}}})", "/scenes/pool"},
      {"an unknown member", R"({"scenes": {"pool": {"title": "T", "lines": ["a"], "hint": "x"}}})", "/scenes/pool"},
      {"no scene name", R"({"scenes": {"": {"title": "T", "lines": ["a"]}}})", "/scenes/"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Value doc;
    std::string why;
    // Every case is well-formed JSON, so a refusal further down comes from parseSceneControls and
    // not from the parser.
    ASSERT_TRUE(parseJson(k.json, doc, why)) << why;
    // Made anew for each case, so a list taken in one cannot be counted in the next.
    std::map<std::string, ScreenNote> lists;
    const bool taken = parseSceneControls(doc, "controls.json", lists, why);
    // The list has to be taken exactly when the case names no place.
    EXPECT_EQ(taken, std::string(k.pointer).empty()) << why;
    if (taken) EXPECT_EQ(lists.count("pool"), 1u);
    else EXPECT_NE(why.find(std::string("controls.json: ") + k.pointer), std::string::npos) << why;
  }
}

TEST(WindowNotes, ABrokenFileIsLoggedAndEverySceneShowsTheCommonList) {
  testing::TempDir content;
  // The text breaks off inside the list of lines. The stream is a temporary that closes at the end
  // of this statement, so the file is fully written before it is read.
  std::ofstream(content.path() / "controls.json") << R"({"scenes": {"pool": {"title": "T", "lines": [)";
  testing::TestEngine engine;
  EXPECT_TRUE(readSceneControls(content.path(), engine->log()).empty());
  EXPECT_TRUE(engine->log().contains("controls.json")) << "the file is named";
  // The empty folder lives until the whole check is done, so it is there while it is being read
  // and only the file is missing.
  EXPECT_TRUE(readSceneControls(testing::TempDir().path(), engine->log()).empty()) << "no file, no lists";
}

}  // namespace
}  // namespace sea
