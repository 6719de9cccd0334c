// Messages from the host waiting for the main thread. Any thread may post
// (the JVM host answers from Java threads); the engine takes them all at
// the start of a frame and delivers them there, in order of arrival.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace sea {

// One message: an operation with one text argument for the scene object of
// that name.
struct HostMessage {
  std::string object;
  std::string op;
  std::string arg;
};

class HostInbox {
 public:
  void post(HostMessage message);
  // The host asks the game to end (its exit request).
  void postQuit();

  struct Taken {
    std::vector<HostMessage> messages;
    bool quit = false;
  };
  // Everything posted so far, oldest first; the inbox is empty afterwards.
  Taken takeAll();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<HostMessage> messages_;
  bool quit_ = false;
};

}  // namespace sea
