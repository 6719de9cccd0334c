// Timed calls by operation name in game time.
#include "engine/core/time/TimerQueue.h"

#include <algorithm>

#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace sea {

namespace {
// Summed frame times drift by rounding; a call due within this of now is due.
constexpr double kDueTolerance = 1e-6;
}  // namespace

// May grow `slots_`, which invalidates references to slots, so take them only afterwards. A reused
// slot keeps its generation, and `schedule` must set its other fields.
int32_t TimerQueue::allocate() {
  if (!free_.empty()) {
    int32_t s = free_.back();
    free_.pop_back();
    return s;
  }
  slots_.emplace_back();
  return int32_t(slots_.size() - 1);
}

void TimerQueue::release(int32_t s) {
  Slot& slot = slots_[size_t(s)];
  if (!slot.alive) return;
  if (slot.prev >= 0) {
    slots_[size_t(slot.prev)].next = slot.next;
  } else {
    // No previous slot means this one heads the script's list, so the script itself must point to
    // the next.
    slot.script->firstTimer_ = slot.next;
  }
  if (slot.next >= 0) slots_[size_t(slot.next)].prev = slot.prev;
  slot.alive = false;
  slot.script = nullptr;
  // The heap entry is not removed here. An entry made with generation 0 no longer matches once the
  // slot is at 1, so `fireDue` skips it even if the slot is in use again.
  ++slot.generation;
  free_.push_back(s);
  --live_;
}

void TimerQueue::push(double due, int32_t slot) {
  heap_.push_back({due, order_++, slot, slots_[size_t(slot)].generation});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void TimerQueue::schedule(Script& script, std::string_view op, double delay, double rate) {
  const OpDesc* d = script.type().op(op, 0);
  if (!d) {
    logError(script.describe() + ": no operation '" + std::string(op) + "' to call later");
    return;
  }
  int32_t s = allocate();
  Slot& slot = slots_[size_t(s)];
  slot.script = &script;
  slot.op = d;
  slot.rate = rate;
  slot.alive = true;
  slot.prev = -1;
  slot.next = script.firstTimer_;
  if (slot.next >= 0) slots_[size_t(slot.next)].prev = s;
  script.firstTimer_ = s;
  ++live_;
  // A negative delay counts as zero.
  push(engine_.clock().time() + std::max(0.0, delay), s);
}

void TimerQueue::cancel(Script& script, std::string_view op) {
  for (int32_t s = script.firstTimer_; s >= 0;) {
    int32_t next = slots_[size_t(s)].next;
    if (slots_[size_t(s)].op->name == op) release(s);
    s = next;
  }
}

void TimerQueue::cancelAll(Script& script) {
  while (script.firstTimer_ >= 0) release(script.firstTimer_);
}

bool TimerQueue::pending(const Script& script, std::string_view op) const {
  for (int32_t s = script.firstTimer_; s >= 0; s = slots_[size_t(s)].next)
    if (slots_[size_t(s)].op->name == op) return true;
  return false;
}

bool TimerQueue::pendingAny(const Script& script) const { return script.firstTimer_ >= 0; }

void TimerQueue::fireDue(double now) {
  static const std::vector<Value> noArgs;
  NoReferences noRefs;
  while (!heap_.empty() && heap_.front().due <= now + kDueTolerance) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    Entry e = heap_.back();
    heap_.pop_back();
    Slot& slot = slots_[size_t(e.slot)];
    if (!slot.alive || slot.generation != e.generation) continue;
    // Copied before the slot is released, which clears its script, and before the call, which may
    // schedule more and move the slots.
    Script* script = slot.script;
    const OpDesc* op = slot.op;
    if (slot.rate < 0) {
      // Released before the call, so the operation no longer counts as pending while it runs and
      // can schedule itself anew.
      release(e.slot);
    } else {
      // A zero rate repeats once per frame at most.
      push(std::max(e.due + slot.rate, now + 2 * kDueTolerance), e.slot);
    }
    engine_.world().guard(*script, "timed call", [&] { op->call(*script, noArgs, noRefs); });
  }
}

}  // namespace sea
