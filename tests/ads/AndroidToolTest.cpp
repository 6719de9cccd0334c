// The host bridge: what each call writes to the log and sends to the host,
// the rewarded-video callback table, and the host's messages.
#include <gtest/gtest.h>

#include "ads/AndroidTool.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks the bridge in both directions: an operation of AndroidTool writes a log line and calls a
// host method by name, and sendHostMessage brings the host's answers back as an operation name
// with one string. A video answer carries a type code that picks an entry of bridge.actions, and
// the callback registered there runs. The engine member stands before the bridge reference because
// members are initialized in that order and the bridge is an object living in that engine. The
// last test leaves the recording fixture and lets the desktop host answer by itself.
class Bridge : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};  // its host.json names the bridge object
  AndroidTool& bridge = AndroidTool::single();
  // Needs a line in the log, and has to be read right after the call under test, since a later
  // line would take its place.
  std::string lastLog() { return engine->log().all().back().text; }
  // The reason for a refusal is dropped here; tests of bad messages look for it in the log.
  bool deliver(const std::string& op, const std::string& arg) {
    std::string why;
    return sendHostMessage(op, arg, why);
  }
};

TEST_F(Bridge, EachCallLogsItsLineAndCallsItsHostMethod) {
  // As a button bound to the operation calls it.
  struct Case {
    const char* op;
    const char* line;
    const char* method;
  };
  const Case cases[] = {{"Ad2Func", "插屏广告", "ChaPing"},
                        {"Ad3Func", "按钮插屏广告", "BtnChaPing"},
                        {"AdBanner", "Banner广告", "ShowBanner"},
                        {"ShowYs", "显示隐私协议", "showPrivacy"},
                        {"KeFu", "联系客服", "KeFu"},
                        {"MoreGame", "更多精彩", "MoreGame"},
                        {"ExitCallBack", "退出广告", "VekToAndroidExit"},
                        {"TimerAD", "计时广告", "TimerAD"},
                        {"DeleteAllAD", "删除广告", "DeleteAllAD"},
                        {"IniVersion", "选择版本", "Version"}};
  NoReferences none;
  for (const Case& c : cases) {
    // Without this the calls of earlier rounds would add up and the count of 1 below would fail
    // from the second case on.
    engine->host().clearCalls();
    bridge.type().op(c.op, 0)->call(bridge, {}, none);
    EXPECT_EQ(lastLog(), c.line);
    ASSERT_EQ(engine->host().calls().size(), 1u);
    EXPECT_EQ(engine->host().calls()[0].method, c.method);
    EXPECT_TRUE(engine->host().calls()[0].args.empty());
  }
}

TEST_F(Bridge, AVideoRequestLogsTheTypeNameAndSendsItsNumber) {
  bridge.Ad1Func(AndroidToolEnum::VideoClick);
  // The line is a fixed prefix followed by the enum's name, while the host gets its number:
  // VideoClick goes out as 1 and None as 0.
  EXPECT_EQ(lastLog(), "视频广告VideoClick");
  bridge.Ad1Func(AndroidToolEnum::None);
  EXPECT_EQ(lastLog(), "视频广告None");
  ASSERT_EQ(engine->host().calls().size(), 2u);
  EXPECT_EQ(engine->host().calls()[0].method, "GameVideo1");
  EXPECT_EQ(engine->host().calls()[0].args, std::vector<std::string>{"1"});
  EXPECT_EQ(engine->host().calls()[1].args, std::vector<std::string>{"0"});
}

TEST_F(Bridge, IsOneObjectThatSurvivesSceneLoads) {
  EXPECT_EQ(&AndroidTool::single(), &bridge);
  EXPECT_EQ(bridge.object().name(), "AndroidObj");
  EXPECT_TRUE(bridge.object().keptAcrossLoads());
  // One entry each for None and VideoClick.
  EXPECT_EQ(bridge.actions.size(), 2u);
}

TEST_F(Bridge, OnlyTheLastRegisteredCallbackRunsOncePerSuccess) {
  int first = 0, second = 0;
  bridge.CallAdEvent(AndroidToolEnum::VideoClick, AndroidTool::makeCallBack([&] { ++first; }));
  // Registering for a type replaces its callback instead of adding to it, so the first one never
  // runs.
  bridge.CallAdEvent(AndroidToolEnum::VideoClick, AndroidTool::makeCallBack([&] { ++second; }));
  EXPECT_TRUE(deliver("AdSuccessCallBack", "1"));
  // Spaces around the code are ignored. The callback also stays registered after a success, so
  // this second message brings the count to 2.
  EXPECT_TRUE(deliver("AdSuccessCallBack", " 1 "));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
}

TEST_F(Bridge, RemovingACallbackTakesOnlyThatOne) {
  int runs = 0;
  auto mine = AndroidTool::makeCallBack([&] { ++runs; });
  // Adds 10 instead of 1, so a run of the wrong callback would show in the sum.
  auto other = AndroidTool::makeCallBack([&] { runs += 10; });
  bridge.CallAdEvent(AndroidToolEnum::None, mine);
  // This callback was never registered, so removing it must leave the other in place for the next
  // message.
  bridge.RemoveEvent(AndroidToolEnum::None, other);
  deliver("AdSuccessCallBack", "0");
  EXPECT_EQ(runs, 1);
  bridge.RemoveEvent(AndroidToolEnum::None, mine);
  // The entry for None is empty now: the message runs nothing and logs a line ending in the type's
  // name.
  deliver("AdSuccessCallBack", "0");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(engine->log().contains("此委托没有数据None"));
}

TEST_F(Bridge, BadSuccessMessagesAreReportedAndRunNothing) {
  int runs = 0;
  // Registered for None, whose code is 0, so bad text that was taken for 0 would run it and be
  // noticed.
  bridge.CallAdEvent(AndroidToolEnum::None, AndroidTool::makeCallBack([&] { ++runs; }));
  // Code 1 is a known type with no callback registered, and code 2 has no entry in the table at
  // all; the rest cannot be read as a whole number.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "此委托没有数据VideoClick"}, {"2", "no callback table entry for type code 2"},
      {"abc", "not a number"}, {"", "empty"}, {"1.5", "not a number"}};
  for (auto [arg, error] : cases) {
    deliver("AdSuccessCallBack", arg);
    EXPECT_TRUE(engine->log().contains(error)) << arg;
  }
  EXPECT_EQ(runs, 0);
  // An unknown code must not add an entry to the table.
  EXPECT_EQ(bridge.actions.size(), 2u);
}

TEST_F(Bridge, TheVersionIsStoredAndDecidesWhichButtonsShow) {
  deliver("SetVersion", "Oppo");
  EXPECT_EQ(Prefs::getString("VersionNum"), "Oppo");
  EXPECT_EQ(bridge.GetVersion(), "Oppo");
  const std::tuple<const char*, bool, bool> cases[] = {
      {"Vivo", true, false}, {"Oppo", true, true}, {"Other", false, false}, {"", false, false}};
  for (auto [version, kefuShown, moreShown] : cases) {
    SceneObject& kefu = createObject("KeFu");
    SceneObject& more = createObject("More");
    // Both start hidden, so a button that shows has been shown by UpdateVersion.
    kefu.setActive(false);
    more.setActive(false);
    bridge.SetVersion(version);
    bridge.UpdateVersion(&kefu, &more);
    EXPECT_EQ(kefu.activeSelf(), kefuShown) << version;
    EXPECT_EQ(more.activeSelf(), moreShown) << version;
    EXPECT_EQ(lastLog(), "zzz更新版本配置");
  }
}

TEST(BridgeOnTheDesktop, EveryCallOfTheBridgeShowsOrAnswersAndTheAnswersReachIt) {
  // The desktop host knows the game's methods and answers from content/host.json only.
  HostConfig desktop;
  desktop.kind = HostKind::Desktop;
  desktop.channel = "Vivo";
  testing::TestEngine engine(SEA_CONTENT_DIR, 1, desktop);
  AndroidTool& bridge = AndroidTool::single();
  int watched = 0;
  // Registering also asks the host for the video. Nothing is delivered by hand here, so the count
  // can rise only through the desktop host's own answer during the frames that follow.
  bridge.CallAdEvent(AndroidToolEnum::VideoClick, AndroidTool::makeCallBack([&] { ++watched; }));
  engine.runFor(5);
  EXPECT_EQ(watched, 1) << "the video's answer reached the bridge";
  bridge.IniVersion();
  engine->frame();
  // IniVersion asks the host, and the channel set in the config comes back as the version by the
  // next frame.
  EXPECT_EQ(bridge.GetVersion(), "Vivo");

  NoReferences none;
  // ExitCallBack is left out of this list because it asks the engine to quit; it comes last, after
  // a check that nothing before it did.
  for (const char* op : {"Ad2Func", "Ad3Func", "AdBanner", "ShowYs", "KeFu", "MoreGame", "TimerAD", "DeleteAllAD"}) {
    bridge.type().op(op, 0)->call(bridge, {}, none);
    engine->frame();
    EXPECT_FALSE(engine->log().contains("the desktop host has no method")) << op;
  }
  EXPECT_FALSE(engine->quitRequested());
  bridge.ExitCallBack();
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace sea
