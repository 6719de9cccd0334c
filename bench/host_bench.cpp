// The host, in two pairs:
//   BM_HostCall_Jvm        vs BM_HostCall_Recording     what calling the Java host
//                                                       activity through JNI adds
//   BM_HostMessage_Queued  vs BM_HostMessage_Direct     what the thread-safe queue
//                                                       adds to delivering a message
// Both call sides make HostBridge::call("KeFu") as the game does: no
// argument and no answer ("GameVideo1" would start a Java thread per call).
// Both message sides deliver SetVersion to a script on "AndroidObj".
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/host/Host.h"
#include "engine/host/HostFactory.h"
#include "platform/host.h"
#include "platform/reflect.h"
#include "platform/script.h"

namespace sea::bench {
namespace {

class VersionCounter : public Script {
 public:
  int64_t messages = 0;
  void SetVersion(std::string) { ++messages; }
  static void describe(TypeInfo<VersionCounter>& t) { t.op("SetVersion", &VersionCounter::SetVersion); }
};
SEA_REGISTER(VersionCounter);

// A headless engine with the given host and a profile folder of its own.
class HostBenchEngine {
 public:
  explicit HostBenchEngine(HostKind kind) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sharksea-bench-host-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    profile_ = pattern;
    EngineConfig config;
    config.profileDir = profile_;
    config.host.kind = kind;
    engine_ = std::make_unique<Engine>(config);
  }
  ~HostBenchEngine() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
  }
  Engine& operator*() { return *engine_; }

 private:
  std::filesystem::path profile_;
  std::unique_ptr<Engine> engine_;
};

void callHost(benchmark::State& state, HostKind kind) {
  HostBenchEngine engine(kind);
  int64_t n = 0;
  for (auto _ : state) {
    HostBridge::call("KeFu");
    if (++n % 1024 == 0) (*engine).host().clearCalls();
  }
  state.SetItemsProcessed(n);
}

void BM_HostCall_Recording(benchmark::State& state) { callHost(state, HostKind::Record); }
BENCHMARK(BM_HostCall_Recording);

void BM_HostCall_Jvm(benchmark::State& state) {
  if (!jvmHostBuilt()) {
    state.SkipWithError("this build has no JVM host");
    return;
  }
  callHost(state, HostKind::Jvm);
}
BENCHMARK(BM_HostCall_Jvm);

// One message per iteration to a script on "AndroidObj".
template <class Deliver>
void deliverMessages(benchmark::State& state, Deliver deliver) {
  HostBenchEngine engine(HostKind::Record);
  SceneObject& bridge = (*engine).world().create("AndroidObj");
  auto& counter = static_cast<VersionCounter&>((*engine).world().addComponent(bridge, typeOf<VersionCounter>()));
  for (auto _ : state) deliver((*engine).host());
  if (counter.messages != int64_t(state.iterations())) state.SkipWithError("a message went missing");
}

void BM_HostMessage_Direct(benchmark::State& state) {
  deliverMessages(state, [](Host&) {
    std::string why;
    deliverHostMessage({"AndroidObj", "SetVersion", "Other"}, why);
  });
}
BENCHMARK(BM_HostMessage_Direct);

void BM_HostMessage_Queued(benchmark::State& state) {
  deliverMessages(state, [](Host& host) {
    host.post("AndroidObj", "SetVersion", "Other");
    host.beginFrame(0);
  });
}
BENCHMARK(BM_HostMessage_Queued);

}  // namespace
}  // namespace sea::bench
