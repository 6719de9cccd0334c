// For host tests: a script on "AndroidObj" that notes every host message it
// takes (with the thread and frame it came on), and a headless engine with a
// chosen host, the game's content (its host.json names that object), a
// temporary profile and that object.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/script.h"
#include "support/TestEngine.h"

namespace sea::testing {

struct HostReceipt {
  std::string op;
  std::string arg;
  std::thread::id thread;
  int64_t frame = 0;
  bool operator==(const HostReceipt&) const = default;
};

class HostProbe : public Script {
 public:
  // Every message taken, in order ("AdSuccessCallBack(1)"), and the onStart
  // and onFrame calls of StartProbe scripts, across all probes.
  static inline std::vector<std::string> trace;

  std::vector<HostReceipt> received;

  void AdSuccessCallBack(std::string code) { note("AdSuccessCallBack", code); }
  void SetVersion(std::string version) { note("SetVersion", version); }
  // An answer under a name of no game's (for hosts described by other content).
  void Watched(std::string code) { note("Watched", code); }
  // Takes a number only: a text is a bad argument.
  void Reward(int amount) { note("Reward", std::to_string(amount)); }

  static void describe(TypeInfo<HostProbe>& t);

 private:
  void note(const std::string& op, const std::string& arg);
};

// Notes its onStart and onFrame calls in HostProbe::trace.
class StartProbe : public Script {
 public:
  void onStart() override { HostProbe::trace.push_back("start"); }
  void onFrame() override { HostProbe::trace.push_back("frame"); }
  static void describe(TypeInfo<StartProbe>&) {}
};

class HostEngine {
 public:
  explicit HostEngine(HostConfig host);
  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.operator->(); }
  HostProbe& probe() { return *probe_; }
  // Runs frames until `seconds` of real time have passed.
  void runFor(double seconds) { engine_.runFor(seconds); }

 private:
  TestEngine engine_;
  HostProbe* probe_ = nullptr;
};

HostConfig hostOfKind(HostKind kind, std::string channel = "Other");

}  // namespace sea::testing
