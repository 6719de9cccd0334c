// Messages from the host: posted from any thread, delivered on the main
// thread at the start of the next frame (before onStart), in order; what
// cannot be delivered is logged and dropped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "HostProbe.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "platform/scenes.h"

namespace sea {
namespace {

using testing::HostEngine;
using testing::HostProbe;
using testing::HostReceipt;
using ::testing::ElementsAre;

// Posts messages straight to the recording host's queue, runs a frame and checks what the probe on
// AndroidObj received. Posting only stores a message; frame() delivers the waiting ones on the
// thread that calls it. A message that fails is logged and does not hold up those behind it.
class HostQueue : public ::testing::Test {
 protected:
  testing::HostEngine engine{testing::hostOfKind(HostKind::Record)};
  HostProbe& probe = engine.probe();
};

TEST_F(HostQueue, AMessageFromAnotherThreadArrivesAtTheStartOfTheNextFrameOnTheMainThread) {
  engine->frame();
  std::thread poster([&] { engine->host().post("AndroidObj", "AdSuccessCallBack", "1"); });
  poster.join();
  EXPECT_TRUE(probe.received.empty()) << "delivered outside a frame";

  // A script added between frames starts in the same frame, after the message.
  createObject("starter").addComponent<testing::StartProbe>();
  // The trace is shared and still holds earlier entries; clearing it leaves only the next frame's
  // order to compare.
  HostProbe::trace.clear();
  engine->frame();
  // Frame 2, because one frame ran before the message was posted.
  EXPECT_EQ(probe.received,
            (std::vector<HostReceipt>{{"AdSuccessCallBack", "1", std::this_thread::get_id(), 2}}));
  EXPECT_THAT(HostProbe::trace, ElementsAre("AdSuccessCallBack(1)", "start", "frame"));

  engine->frame();
  EXPECT_EQ(probe.received.size(), 1u) << "a message is delivered once";
}

TEST_F(HostQueue, MessagesFromManyThreadsAllArriveEachThreadInItsOrder) {
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      // The number carries its sender: thread 2's sixth message is 2 * 200 + 5 = 405, and 405 /
      // 200 gives 2 again.
      for (int i = 0; i < kEach; ++i) engine->host().post("AndroidObj", "SetVersion", std::to_string(t * kEach + i));
    });
  // With all posters joined, the single frame below must deliver all 800 messages.
  for (auto& p : posters) p.join();
  engine->frame();

  ASSERT_EQ(probe.received.size(), size_t(kThreads * kEach));
  std::vector<int> last(kThreads, -1);
  for (const HostReceipt& r : probe.received) {
    int n = std::stoi(r.arg);
    // Only the order within one thread is checked; messages of different threads may interleave.
    EXPECT_GT(n, last[n / kEach]) << "out of order for thread " << n / kEach;
    last[n / kEach] = n;
  }
}

TEST_F(HostQueue, UndeliverableMessagesAreLoggedAndDroppedAndTheRestStillArrive) {
  struct Case {
    const char* object;
    const char* op;
    const char* arg;
    const char* logged;
  };
  const Case cases[] = {
      {"Nobody", "AdSuccessCallBack", "1", "dropped: no object named Nobody"},
      {"AndroidObj", "PayOut", "1", "dropped: no script on AndroidObj takes 'PayOut'"},
      {"AndroidObj", "Reward", "lots", "expected integer, got text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // The cases share one probe, so its list is emptied to count this round alone.
    probe.received.clear();
    engine->host().post(c.object, c.op, c.arg);
    // Queued behind the bad message in the same frame, to show that a failure does not stop
    // delivery.
    engine->host().post("AndroidObj", "SetVersion", "Vivo");
    engine->frame();
    EXPECT_TRUE(engine->log().contains(c.logged));
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_EQ(probe.received[0].op, "SetVersion");
  }
}

TEST_F(HostQueue, AnInactiveObjectTakesNoMessages) {
  probe.object().setActive(false);
  engine->host().post("AndroidObj", "AdSuccessCallBack", "1");
  engine->frame();
  // An inactive object is not found by name, so the log reads as if it did not exist.
  EXPECT_TRUE(engine->log().contains("dropped: no object named AndroidObj"));
  EXPECT_TRUE(probe.received.empty());
}

}  // namespace
}  // namespace sea
