// The host side the game talks to. Every host records what reached it, so
// the driver's `host calls` can answer; the recording host does nothing
// else. Messages from the host wait in a thread-safe inbox and are
// delivered on the main thread at the start of each frame (see
// platform/host.h), each to the active scene object of its name. The
// game's content names the bridge object that takes the host's own
// answers (content/host.json).
#pragma once

#include <string>
#include <vector>

#include "engine/host/HostInbox.h"
#include "engine/host/HostScreen.h"

namespace sea {

struct HostCall {
  std::string method;
  std::vector<std::string> args;
};

class Host {
 public:
  // `bridgeObject`: the scene object the host's answers go to ("" when the
  // game's content names none).
  explicit Host(std::string bridgeObject = {}) : bridgeObject_(std::move(bridgeObject)) {}
  virtual ~Host() = default;
  const std::string& bridgeObject() const { return bridgeObject_; }
  void call(const std::string& method, const std::vector<std::string>& args);
  const std::vector<HostCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // From any thread: a message for the scene object `objectName`.
  void post(std::string objectName, std::string op, std::string arg);
  HostInbox& inbox() { return inbox_; }

  // Main thread, start of the frame: lets the host move on by `realSeconds`
  // of real time, then delivers every message posted before this point.
  // Messages posted while delivering wait for the next frame.
  void beginFrame(double realSeconds);

  // What the host shows over the game; nullptr for hosts that show nothing.
  virtual const HostScreen* screen() const { return nullptr; }
  // Closes the overlay as the player's close button does; false when there
  // is none or it cannot be closed.
  virtual bool closeOverlay() { return false; }
  // Something the host shows covers the game, as an ad or a page covers a
  // phone's app: the game stands still (no game time, no scripts) while the
  // host's own real time runs on.
  virtual bool holdsTheGame() const { return false; }

 protected:
  // What a real host does with a call, after it is recorded.
  virtual void deliver(const HostCall&) {}
  // Time passing for the host, in real (unscaled) seconds.
  virtual void advance(double /*realSeconds*/) {}

 private:
  std::string bridgeObject_;
  std::vector<HostCall> calls_;
  HostInbox inbox_;
};

// Delivers one message now to the active object named `objectName`; false
// (with the reason) when there is no such object or no script on it takes
// the operation. A script that fails on the message is logged by the engine.
bool deliverHostMessage(const HostMessage& message, std::string& why);

// The driver's `host send`: a message to the bridge object, delivered at once.
bool sendHostMessage(const std::string& op, const std::string& arg, std::string& why);

}  // namespace sea
