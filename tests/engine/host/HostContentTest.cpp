// The hosts' content (content/host.json): a desktop host described by other
// content than the game's shows and answers what that content says, and a
// broken file is refused at start with the file, the JSON pointer and the
// reason, leaving a game that goes on without desktop overlays.
#include <gtest/gtest.h>

#include <fstream>

#include "HostProbe.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "platform/host.h"
#include "platform/scene.h"

namespace sea {
namespace {

// A content folder holding only host.json with `text`.
struct HostFile : testing::TempDir {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before an engine can read it.
  explicit HostFile(const std::string& text) { std::ofstream(path() / "host.json") << text; }
};

TEST(HostContent, ADesktopHostDescribedByOtherContentShowsAndAnswersWhatItSays) {
  HostFile content(R"({
    "bridgeObject": "Lighthouse",
    "desktop": {
      "closeLabel": "Shut",
      "methods": {
        "Play": {"kind": "video", "title": "Film", "countdown": "{seconds}s, {seconds} more", "seconds": 2.5,
                 "answer": "Watched"},
        "Notice": {"kind": "page", "title": "News", "text": "Tide at noon"},
        "Flag": {"kind": "banner", "text": "Gulls"},
        "Sweep": {"kind": "clear"},
        "Which": {"kind": "channel", "answer": "SetVersion"},
        "Bye": {"kind": "quit"}
      }
    }
  })");
  // The content folder is declared before the engine, so it is still there when the engine reads
  // host.json and is removed from scope after it.
  testing::TestEngine engine(content.path(), 1, testing::hostOfKind(HostKind::Desktop, "Harbour"));
  // The name must match bridgeObject above, since answers are delivered to the object of that
  // name. The engine built here does not add a probe of its own, as HostEngine does.
  auto& probe = createObject("Lighthouse").addComponent<testing::HostProbe>();
  // Held as a reference for the whole test, so each check below sees the host's current state.
  const HostScreen& screen = *engine->host().screen();

  HostBridge::call("Play", {"7"});
  EXPECT_EQ(screen.overlay.kind, OverlayKind::RewardedVideo);
  EXPECT_EQ(screen.overlay.title, "Film");
  // 2.5 seconds round up to 3, and both {seconds} marks are filled in. After one second 1.5
  // remain, shown as 2.
  EXPECT_EQ(screen.overlay.text, "3s, 3 more");
  EXPECT_EQ(screen.overlay.closeLabel, "Shut");
  engine.runFor(1);
  EXPECT_EQ(screen.overlay.text, "2s, 2 more");
  engine.runFor(1.5);
  ASSERT_EQ(probe.received.size(), 1u) << "watched after its own two and a half seconds";
  EXPECT_EQ(probe.received[0].op, "Watched");
  EXPECT_EQ(probe.received[0].arg, "7");
  EXPECT_EQ(screen.overlay.kind, OverlayKind::None);

  HostBridge::call("Notice");
  HostBridge::call("Flag");
  // A page and a banner show side by side; the "clear" method below takes both away.
  EXPECT_EQ(screen.overlay.kind, OverlayKind::Page);
  EXPECT_EQ(screen.overlay.text, "Tide at noon");
  EXPECT_EQ(screen.bannerText, "Gulls");
  HostBridge::call("Sweep");
  EXPECT_EQ(screen.overlay.kind, OverlayKind::None);
  EXPECT_FALSE(screen.bannerShown);

  HostBridge::call("Which");
  HostBridge::call("GameVideo1", {"1"});  // not this content's: logged, nothing shown
  engine->frame();
  // The film's "Watched" came first, so this counts one new message: the unknown method adds none.
  ASSERT_EQ(probe.received.size(), 2u);
  EXPECT_EQ(probe.received[1].op, "SetVersion");
  EXPECT_EQ(probe.received[1].arg, "Harbour");
  EXPECT_TRUE(engine->log().contains("the desktop host has no method 'GameVideo1'"));
  EXPECT_EQ(screen.overlay.kind, OverlayKind::None);

  std::string why;
  // No frame runs before the next check, so this message arrives during the call itself, unlike
  // the answers posted by the host.
  EXPECT_TRUE(sendHostMessage("SetVersion", "Pier", why)) << why;
  EXPECT_EQ(probe.received.back().arg, "Pier") << "the driver's messages go to the named object too";
  HostBridge::call("Bye");
  EXPECT_TRUE(engine->quitRequested());
}

TEST(HostContent, ABrokenFileIsRefusedAtStartWithItsPointerAndTheGameGoesOn) {
  struct Case {
    std::string text;
    std::string said;  // after "host.json: "
  };
  // Balanced brackets, so only the depth of 20 against the limit of 8 is wrong.
  const std::string deep = std::string(20, '[') + std::string(20, ']');
  // Well-formed JSON of a little over 300 * 1024 = 307200 bytes, so the 262144-byte limit is what
  // refuses it.
  const std::string huge = R"({"bridgeObject": ")" + std::string(300 * 1024, 'x') + R"("})";
  // Each text breaks one rule. A missing member is reported at the object that should hold it
  // (/desktop), a wrong value or unknown member at its own pointer (/desktop/methods/Ad/kind), and
  // a fault of the whole document without a pointer. The allowed members depend on the kind:
  // "seconds" belongs to a video but is unknown in a page. In the last case the method name a/b
  // appears as a~1b, because JSON pointers escape the slash inside a name.
  const Case cases[] = {
      {"[1, 2]", "expected an object, got list"},
      {"{\"bridgeObject\": ", "not valid JSON"},
      {deep, "not valid JSON: lists and objects nest deeper than 8"},
      {huge, "too large (more than 262144 bytes)"},
      {"{}", "'bridgeObject' is missing"},
      {R"({"bridgeObject": ""})", "/bridgeObject: expected text, got \"\""},
      {R"({"bridgeObject": "B", "dekstop": {}})", "/dekstop: unknown member 'dekstop' (known: bridgeObject, desktop)"},
      {R"({"bridgeObject": "B", "desktop": {"methods": {}}})", "/desktop: 'closeLabel' is missing"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"Ad": {"kind": "popup"}}}})",
       "/desktop/methods/Ad/kind: unknown kind 'popup'"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"Ad": {"title": "T"}}}})",
       "/desktop/methods/Ad: 'kind' is missing"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"V": {"kind": "video",
          "title": "T", "countdown": "{seconds}", "seconds": 0, "answer": "Done"}}}})",
       "/desktop/methods/V/seconds: a video lasts more than 0 seconds"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"V": {"kind": "video",
          "title": "T", "countdown": "{seconds}", "seconds": 1e9, "answer": "Done"}}}})",
       "/desktop/methods/V/seconds: 1e+09 is out of range (0 to 3600)"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"V": {"kind": "video",
          "title": "T", "countdown": "{seconds}", "seconds": 5}}}})",
       "/desktop/methods/V: 'answer' is missing"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"P": {"kind": "page",
          "title": "T", "text": "t", "seconds": 5}}}})",
       "/desktop/methods/P/seconds: unknown member 'seconds' (known: kind, title, text)"},
      {R"({"bridgeObject": "B", "desktop": {"closeLabel": "X", "methods": {"a/b": {"kind": "page",
          "title": 3, "text": "t"}}}})",
       "/desktop/methods/a~1b/title: expected text, got integer"},
  };
  for (const Case& c : cases) {
    // Cut to 200 characters so that a failure in the oversized case does not print all of it.
    SCOPED_TRACE(c.text.substr(0, 200));
    HostFile content(c.text);
    // Construction must succeed even though the file is refused; the fault shows only in the log.
    testing::TestEngine engine(content.path(), 1, testing::hostOfKind(HostKind::Desktop));
    // The message starts with the full path of the file, which differs for each temporary folder
    // and so is built here.
    std::string expected = (content.path() / "host.json").string() + ": " + c.said;
    EXPECT_TRUE(engine->log().contains(expected)) << "expected: " << expected << "\nlogged: "
                                                  << (engine->log().all().empty() ? "" : engine->log().all()[0].text);
    EXPECT_TRUE(engine->log().contains("the game goes on without the host's content"));

    // With the content refused the host knows no methods, yet the call must return normally and
    // screen() must still be there to read.
    HostBridge::call("ShowBanner");
    engine->frame();
    EXPECT_FALSE(engine->host().screen()->bannerShown) << "no desktop overlays";
    std::string why;
    // Without content there is no bridge object name either, so sending fails and `why` carries
    // the reason.
    EXPECT_FALSE(sendHostMessage("SetVersion", "x", why));
    EXPECT_EQ(why, "the game's content names no bridge object for the host's messages (bridgeObject in "
                   "content/host.json)");
  }
}

}  // namespace
}  // namespace sea
