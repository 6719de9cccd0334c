// A rewarded video through the real JVM: the bridge registers its callback
// and asks for the video; the Java side answers from its own thread; the
// callback runs on the main thread during a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AndroidTool.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/HostFactory.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

TEST(RewardedVideoThroughTheJvm, RunsTheRegisteredCallbackOnTheMainThread) {
  if (!jvmHostBuilt()) GTEST_SKIP() << "this build has no JVM host";
  HostConfig jvm;
  jvm.kind = HostKind::Jvm;
  testing::TestEngine test({}, 1, jvm);
  Engine& engine = *test;

  std::vector<std::thread::id> ranOn;
  AndroidTool::single().CallAdEvent(AndroidToolEnum::VideoClick,
                                    AndroidTool::makeCallBack([&] { ranOn.push_back(std::this_thread::get_id()); }));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ranOn.empty() && std::chrono::steady_clock::now() < deadline) {
    engine.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(ranOn.size(), 1u) << "the host never answered the video";
  EXPECT_EQ(ranOn[0], std::this_thread::get_id());
  EXPECT_EQ(engine.host().calls().at(0).method, "GameVideo1");
  EXPECT_EQ(engine.host().calls().at(0).args, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace sea
