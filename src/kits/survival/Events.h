// The survival kit's event primitives: how the on-foot player's scripts talk
// to each other through their hub (survival/PlayerEventHandler.h).
//
// - Observable<T>: a current and a previous value; Set calls the change
//   listeners, in the order they were added, only when the value really
//   changed.
// - Message<Args...>: listeners called in order by Send.
// - Attempt<Args...>: one tryer (setting it replaces the one before) decides;
//   after a success the listeners run with the same arguments.
// - Activity: start and stop tryers (all must approve) and listeners; an
//   activity that nobody checks never starts, and says so in the log.
//
// Listeners run synchronously inside Set, Send and Try, on the main thread.
// A listener may add or remove listeners while it runs: the change counts
// from the next call.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/ui.h"

namespace sea {

template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T initial) : value_(initial), previous_(initial) {}

  const T& Get() const { return value_; }
  void Set(T value) {
    previous_ = std::move(value_);
    value_ = std::move(value);
    if (value_ == previous_) return;
    for (auto& listener : listeners_.snapshot()) listener();
  }
  bool Is(const T& value) const { return value_ == value; }
  const T& GetLastValue() const { return previous_; }
  int AddChangeListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
  void RemoveChangeListener(int id) { listeners_.remove(id); }

 private:
  T value_{};
  T previous_{};
  ListenerList<> listeners_;
};

template <class... Args>
class Message {
 public:
  int AddListener(std::function<void(Args...)> listener) { return listeners_.add(std::move(listener)); }
  void RemoveListener(int id) { listeners_.remove(id); }
  void Send(Args... args) {
    for (auto& listener : listeners_.snapshot()) listener(args...);
  }

 private:
  ListenerList<Args...> listeners_;
};

template <class... Args>
class Attempt {
 public:
  void SetTryer(std::function<bool(Args...)> tryer) { tryer_ = std::move(tryer); }
  bool HasTryer() const { return bool(tryer_); }
  int AddListener(std::function<void(Args...)> listener) { return listeners_.add(std::move(listener)); }
  void RemoveListener(int id) { listeners_.remove(id); }
  // The tryer decides; without one the attempt fails.
  bool Try(Args... args) {
    if (!tryer_ || !tryer_(args...)) return false;
    for (auto& listener : listeners_.snapshot()) listener(args...);
    return true;
  }

 private:
  std::function<bool(Args...)> tryer_;
  ListenerList<Args...> listeners_;
};

inline constexpr std::string_view kActivityWithoutTryer =
    "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can start, "
    "it won't start).";

class Activity {
 public:
  bool Active() const { return active_; }
  int AddStartTryer(std::function<bool()> tryer) { return startTryers_.add(std::move(tryer)); }
  int AddStopTryer(std::function<bool()> tryer) { return stopTryers_.add(std::move(tryer)); }
  int AddStartListener(std::function<void()> listener) { return startListeners_.add(std::move(listener)); }
  int AddStopListener(std::function<void()> listener) { return stopListeners_.add(std::move(listener)); }

  // Starts when inactive and every start tryer approves.
  bool TryStart() {
    if (active_) return false;
    auto tryers = startTryers_.snapshot();
    if (tryers.empty()) {
      logWarning(kActivityWithoutTryer);
      return false;
    }
    for (auto& tryer : tryers)
      if (!tryer()) return false;
    ForceStart();
    return true;
  }
  // Stops when active and every stop tryer approves (none: it may stop).
  bool TryStop() {
    if (!active_) return false;
    for (auto& tryer : stopTryers_.snapshot())
      if (!tryer()) return false;
    active_ = false;
    for (auto& listener : stopListeners_.snapshot()) listener();
    return true;
  }
  // Starts without asking, unless already active.
  void ForceStart() {
    if (active_) return;
    active_ = true;
    for (auto& listener : startListeners_.snapshot()) listener();
  }

 private:
  // Tryers answer, so they are kept apart from listeners.
  struct Tryers {
    int add(std::function<bool()> f) {
      items.emplace_back(next, std::move(f));
      return next++;
    }
    std::vector<std::function<bool()>> snapshot() const {
      std::vector<std::function<bool()>> out;
      for (const auto& item : items) out.push_back(item.second);
      return out;
    }
    std::vector<std::pair<int, std::function<bool()>>> items;
    int next = 1;
  };
  bool active_ = false;
  Tryers startTryers_, stopTryers_;
  ListenerList<> startListeners_, stopListeners_;
};

}  // namespace sea
