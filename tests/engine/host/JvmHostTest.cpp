// The JVM host, through the real JVM of this process: calls reach the Java
// host activity by name, its answers come from its own threads and are
// delivered on the main thread; the one JVM is shared by later engines.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HostProbe.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostFactory.h"
#include "platform/host.h"

namespace sea {
namespace {

using namespace std::chrono_literals;

// Waits, without running frames, until the host has posted `count` messages.
bool waitForPosts(Engine& engine, size_t count) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (engine.host().inbox().pending() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class JvmHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!jvmHostBuilt()) GTEST_SKIP() << "this build has no JVM host (no JDK when it was configured)";
  }
  std::unique_ptr<testing::HostEngine> start(const std::string& channel = "Other") {
    return std::make_unique<testing::HostEngine>(testing::hostOfKind(HostKind::Jvm, channel));
  }
};

TEST_F(JvmHostTest, ARewardedVideoIsAnsweredFromAJavaThreadAndDeliveredOnTheMainThread) {
  for (const char* code : {"1", "视频广告0"}) {  // UTF-8 text survives both ways
    SCOPED_TRACE(code);
    auto engine = start();
    HostBridge::call("GameVideo1", {code});
    // The main thread is waiting here, so the answer was posted by another thread.
    ASSERT_TRUE(waitForPosts(**engine, 1)) << "no answer from the Java side";
    EXPECT_TRUE(engine->probe().received.empty());

    (*engine)->frame();
    ASSERT_EQ(engine->probe().received,
              (std::vector<testing::HostReceipt>{{"AdSuccessCallBack", code, std::this_thread::get_id(), 1}}));
  }
}

TEST_F(JvmHostTest, VersionAnswersTheChannelAndTheExitRequestQuits) {
  auto engine = start("Oppo");
  HostBridge::call("Version");
  ASSERT_TRUE(waitForPosts(**engine, 1));
  (*engine)->frame();
  ASSERT_EQ(engine->probe().received.size(), 1u);
  EXPECT_EQ(engine->probe().received[0].op, "SetVersion");
  EXPECT_EQ(engine->probe().received[0].arg, "Oppo");

  for (const char* quiet : {"ChaPing", "BtnChaPing", "ShowBanner", "KeFu", "MoreGame", "showPrivacy", "TimerAD",
                            "DeleteAllAD"})
    HostBridge::call(quiet);
  HostBridge::call("VekToAndroidExit");
  (*engine)->frame();
  EXPECT_TRUE((*engine)->quitRequested());
  EXPECT_EQ(engine->probe().received.size(), 1u) << "only Version and GameVideo1 answer";
  EXPECT_FALSE((*engine)->log().contains("host activity"));
}

TEST_F(JvmHostTest, AMethodTheActivityLacksIsLoggedAndTheHostGoesOn) {
  auto engine = start();
  HostBridge::call("ShowRainbow");
  HostBridge::call("Version", {"extra"});
  EXPECT_TRUE((*engine)->log().contains("the host activity has no method void ShowRainbow()"));
  EXPECT_TRUE((*engine)->log().contains("the host activity has no method void Version(Ljava/lang/String;)V"));

  HostBridge::call("GameVideo1", {"1"});
  ASSERT_TRUE(waitForPosts(**engine, 1));
}

TEST_F(JvmHostTest, LaterEnginesShareTheOneJvmOfTheProcess) {
  for (int round = 0; round < 2; ++round) {
    auto engine = start();
    HostBridge::call("Version");
    ASSERT_TRUE(waitForPosts(**engine, 1)) << "round " << round;
  }
  HostConfig elsewhere = testing::hostOfKind(HostKind::Jvm);
  elsewhere.jvmClassPath = "/proc/self/exe";  // exists, but is not the class path the JVM runs with
  EXPECT_THROW(testing::HostEngine{elsewhere}, std::runtime_error);

  elsewhere.jvmClassPath = "/nonexistent/sharksea_host.jar";
  try {
    testing::HostEngine engine{elsewhere};
    ADD_FAILURE() << "a missing jar was taken";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "the JVM host's classes are not at /nonexistent/sharksea_host.jar (build the sharksea_host jar, "
                 "or set SHARKSEA_HOST_JAR)");
  }
}

}  // namespace
}  // namespace sea
