// The host's thread-safe message queue.
#include "engine/host/HostInbox.h"

namespace sea {

void HostInbox::post(HostMessage message) {
  std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

void HostInbox::postQuit() {
  std::lock_guard lock(mutex_);
  quit_ = true;
}

HostInbox::Taken HostInbox::takeAll() {
  // One lock covers both the move and the clearing, so a message posted meanwhile is neither lost
  // nor taken twice. Resetting quit_ reports each exit request in a single take.
  std::lock_guard lock(mutex_);
  Taken taken{{std::make_move_iterator(messages_.begin()), std::make_move_iterator(messages_.end())}, quit_};
  messages_.clear();
  quit_ = false;
  return taken;
}

size_t HostInbox::pending() const {
  std::lock_guard lock(mutex_);
  return messages_.size();
}

}  // namespace sea
