// The host side the game talks to. Every host records what reached it, so
// the driver's `host calls` can answer; the recording host does nothing
// else. Messages from the host go to the root object "AndroidObj".
#pragma once

#include <string>
#include <vector>

namespace sea {

struct HostCall {
  std::string method;
  std::vector<std::string> args;
};

class Host {
 public:
  virtual ~Host() = default;
  void call(const std::string& method, const std::vector<std::string>& args);
  const std::vector<HostCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 protected:
  // What a real host does with a call, after it is recorded.
  virtual void deliver(const HostCall&) {}

 private:
  std::vector<HostCall> calls_;
};

// Delivers a host message to "AndroidObj"; false (with the reason) when no
// such object or no script on it takes the operation.
bool sendHostMessage(const std::string& op, const std::string& arg, std::string& why);

}  // namespace sea
