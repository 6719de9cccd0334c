// The desktop host: the rewarded video's countdown in real time and its
// answer, the other overlays (each holding the game while it shows, as an
// ad holds a phone's app), the banner, Version and the exit request, and
// the driver's view of them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "HostProbe.h"
#include "app/Driver.h"
#include "engine/host/Host.h"
#include "platform/host.h"
#include "platform/time.h"

namespace sea {
namespace {

using testing::HostReceipt;

// Plays the part of game and player against the desktop host: requests go out through
// HostBridge::call, real time passes in frames, and the results are read from the host's screen
// state and from the probe's received messages. The fixture's engine has the channel "Vivo", which
// is what a Version request answers. Overlays change at once when requested or closed, but answers
// are delivered while a frame runs, so tests run one before counting them. overlay() returns the
// host's live state, so it is read afresh after each step.
class DesktopHostTest : public ::testing::Test {
 protected:
  const HostOverlay& overlay() { return engine->host().screen()->overlay; }
  size_t answers() { return engine.probe().received.size(); }

  testing::HostEngine engine{testing::hostOfKind(HostKind::Desktop, "Vivo")};
};

TEST_F(DesktopHostTest, ARewardedVideoWatchedForFiveRealSecondsAnswersWithItsCodeAndTheGameWaits) {
  // A slow game clock shows that the countdown follows real time: on game time, five seconds would
  // take fifty.
  Time::setTimeScale(0.1f);
  HostBridge::call("GameVideo1", {"1"});
  EXPECT_EQ(overlay().kind, OverlayKind::RewardedVideo);
  EXPECT_EQ(overlay().title, "视频广告");
  EXPECT_EQ(overlay().text, "剩余 5 秒");
  EXPECT_TRUE(overlay().closable);
  EXPECT_EQ(overlay().closeLabel, "关闭");

  engine.runFor(4.5);
  // Half a second is left, and the text rounds it up to 1.
  EXPECT_EQ(overlay().text, "剩余 1 秒");
  engine->frames(29);  // 299 frames: one frame short of five seconds
  EXPECT_EQ(answers(), 0u);
  EXPECT_EQ(overlay().kind, OverlayKind::RewardedVideo);

  // Frame 300 at 60 a second completes the five seconds. The answer is delivered and the overlay
  // closed within this same frame.
  engine->frame();
  ASSERT_EQ(answers(), 1u);
  EXPECT_EQ(engine.probe().received[0].op, "AdSuccessCallBack");
  EXPECT_EQ(engine.probe().received[0].arg, "1");
  EXPECT_EQ(overlay().kind, OverlayKind::None);
  EXPECT_EQ(Time::time(), 0) << "no game time passed behind the video";
  engine.runFor(1);
  EXPECT_NEAR(Time::time(), 0.1, 1e-4) << "the game runs on, at its time scale, once the video is over";
}

// Behind an interstitial, a page or a video nothing of the game runs: no game
// time, no scripts, no slow motion; closed, the game goes on where it was.
TEST_F(DesktopHostTest, EveryOverlayHoldsTheGameUntilItCloses) {
  for (const char* method : {"ChaPing", "MoreGame", "GameVideo1"}) {
    SCOPED_TRACE(method);
    Time::setTimeScale(0.2f);
    engine.runFor(1);
    const double before = Time::timeAsDouble();
    const int64_t frame = Time::frameCount();
    HostBridge::call(method, {"1"});
    // Shorter than the video's five seconds, so the video is still open when closeOverlay() is
    // asserted to have closed something.
    engine.runFor(3);
    EXPECT_EQ(Time::timeAsDouble(), before);
    EXPECT_EQ(Time::frameCount(), frame) << "no frame of the game ran";
    ASSERT_TRUE(engine->host().closeOverlay());
    // One real second at scale 0.2 gives 0.2 game seconds, counted from the value before the
    // overlay: the held 3 seconds are not caught up afterwards.
    engine.runFor(1);
    EXPECT_NEAR(Time::timeAsDouble(), before + 0.2, 1e-3);
  }
}

TEST_F(DesktopHostTest, AVideoThatIsNotWatchedToTheEndAnswersNothing) {
  struct Case {
    const char* how;
    std::function<void(Host&)> stop;
    // The overlay expected to remain after the interruption; only the replacement leaves one.
    OverlayKind left;
  };
  const Case cases[] = {
      {"closed", [](Host& h) { EXPECT_TRUE(h.closeOverlay()); }, OverlayKind::None},
      {"replaced by an interstitial", [](Host& h) { h.call("ChaPing", {}); }, OverlayKind::Interstitial},
      {"ads removed", [](Host& h) { h.call("DeleteAllAD", {}); }, OverlayKind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    HostBridge::call("GameVideo1", {"0"});
    // Stops 0.1 seconds, six frames, before the reward would be due.
    engine.runFor(4.9);
    c.stop(engine->host());
    // Longer than a whole video, so a countdown still running unseen would have answered by now.
    engine.runFor(6);
    EXPECT_EQ(answers(), 0u);
    EXPECT_EQ(overlay().kind, c.left);
    // Removes the interstitial that the second case leaves, so the next case starts with a clear
    // screen. The result is ignored because the other cases have nothing left to close.
    engine->host().closeOverlay();
  }
}

TEST_F(DesktopHostTest, EachRequestShowsItsOverlayOrAnswers) {
  struct Case {
    const char* method;
    OverlayKind kind;
    const char* title;
  };
  const Case overlays[] = {
      {"ChaPing", OverlayKind::Interstitial, "插屏广告"},
      {"BtnChaPing", OverlayKind::Interstitial, "插屏广告"},
      {"KeFu", OverlayKind::Page, "联系客服"},
      {"MoreGame", OverlayKind::Page, "更多精彩"},
      {"showPrivacy", OverlayKind::Page, "隐私协议"},
  };
  for (const Case& c : overlays) {
    SCOPED_TRACE(c.method);
    HostBridge::call(c.method);
    EXPECT_EQ(overlay().kind, c.kind);
    EXPECT_EQ(overlay().title, c.title);
    EXPECT_FALSE(overlay().text.empty());
    // A minute is far beyond the video's five seconds: these overlays have no countdown that ends
    // them.
    engine.runFor(60);
    EXPECT_EQ(overlay().kind, c.kind) << "stays until closed";
    EXPECT_TRUE(engine->host().closeOverlay());
    EXPECT_EQ(overlay().kind, OverlayKind::None);
  }
  EXPECT_FALSE(engine->host().closeOverlay()) << "nothing left to close";

  HostBridge::call("ShowBanner");
  EXPECT_TRUE(engine->host().screen()->bannerShown);
  EXPECT_EQ(engine->host().screen()->bannerText, "Banner广告");

  HostBridge::call("Version");
  engine->frame();
  // The count covers the whole test so far, so it also proves that the five overlays and the
  // banner sent no answer.
  ASSERT_EQ(answers(), 1u) << "only Version answers";
  EXPECT_EQ(engine.probe().received[0].op, "SetVersion");
  EXPECT_EQ(engine.probe().received[0].arg, "Vivo");

  EXPECT_FALSE(engine->quitRequested());
  HostBridge::call("VekToAndroidExit");
  // The request takes effect at once; no frame runs between the call and this check.
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(DesktopHostTest, TheDriverShowsAndClosesTheOverlay) {
  std::istringstream in;
  std::ostringstream out;
  Driver driver(*engine, in, out);
  // Calls the driver directly, without feeding the input stream. A reply that is not valid JSON
  // makes parse throw and fails the test.
  auto ask = [&](const std::string& line) { return nlohmann::json::parse(driver.answer(line)); };

  EXPECT_EQ(ask("host overlay"), (nlohmann::json{{"ok", true}, {"overlay", nullptr}, {"banner", nullptr}}));
  EXPECT_EQ(ask("host close")["error"], "the host shows no overlay");

  HostBridge::call("GameVideo1", {"1"});
  HostBridge::call("ShowBanner");
  // One of the five seconds passes, which gives both the 4.0 in "remaining" and the 4 in the text
  // below.
  ask("run 1");
  nlohmann::json shown = ask("host overlay");
  EXPECT_EQ(shown["overlay"], (nlohmann::json{{"kind", "video"}, {"title", "视频广告"}, {"text", "剩余 4 秒"},
                                              {"remaining", 4.0}, {"code", "1"}, {"closable", true},
                                              {"close", "关闭"}}));
  EXPECT_EQ(shown["banner"], "Banner广告");
  EXPECT_EQ(ask("host close"), (nlohmann::json{{"ok", true}, {"closed", "video"}}));
  // Long enough for the closed video to have ended, had its countdown gone on.
  ask("run 5");
  EXPECT_EQ(answers(), 0u);
}

TEST(RecordingHost, TheDriverSaysItShowsNothing) {
  testing::HostEngine engine{testing::hostOfKind(HostKind::Record)};
  std::istringstream in;
  std::ostringstream out;
  Driver driver(*engine, in, out);
  // Asking a host that has no screen yields an error reply, unlike the desktop host's null overlay
  // when nothing is open.
  EXPECT_EQ(nlohmann::json::parse(driver.answer("host overlay"))["error"],
            "the record host shows nothing over the game (the desktop host does)");
}

}  // namespace
}  // namespace sea
