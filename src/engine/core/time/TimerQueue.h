// Timed calls: a script's registered operations run after a delay in game
// time, once or repeating. A binary heap orders them by due time (then by
// order of scheduling); each script keeps a short list of its own pending
// calls so that cancelling and asking stay cheap.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sea {

class Engine;
class Script;
struct OpDesc;

class TimerQueue {
 public:
  explicit TimerQueue(Engine& engine) : engine_(engine) {}

  // A negative rate schedules one call; otherwise it repeats every `rate`.
  void schedule(Script& script, std::string_view op, double delay, double rate);
  void cancel(Script& script, std::string_view op);
  void cancelAll(Script& script);
  bool pending(const Script& script, std::string_view op) const;
  bool pendingAny(const Script& script) const;
  // Runs every call due at or before `now`, in order of due time.
  void fireDue(double now);
  size_t size() const { return live_; }

 private:
  struct Slot {
    Script* script = nullptr;
    const OpDesc* op = nullptr;
    double rate = -1;
    int32_t next = -1, prev = -1;  // the script's own list
    uint32_t generation = 0;
    bool alive = false;
  };
  struct Entry {
    double due;
    uint64_t order;
    int32_t slot;
    uint32_t generation;
  };
  // Heap order: the earliest due time (then the first scheduled) on top.
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due > b.due || (a.due == b.due && a.order > b.order);
    }
  };
  int32_t allocate();
  void release(int32_t slot);
  void push(double due, int32_t slot);

  Engine& engine_;
  std::vector<Slot> slots_;
  std::vector<int32_t> free_;
  std::vector<Entry> heap_;
  uint64_t order_ = 0;
  size_t live_ = 0;
};

}  // namespace sea
