// Ref<T>: a weak reference to a scene object, a transform or a component.
// It reads as empty once its target is destroyed. Using an empty one throws
// MissingReference, which the engine catches at the edge of the script call
// and logs with the object path and script; the frame goes on.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace sea {

struct MissingReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a referenced target hands out: a token that expires when it dies.
using LifeToken = std::weak_ptr<const void>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      ptr_ = target;
      alive_ = target->lifeToken();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr once it is destroyed or when never set.
  T* get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return &require(); }
  T& operator*() const { return require(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  // The name used in the error when the target is missing (a field name).
  void setLabel(const char* label) { label_ = label; }
  const char* label() const { return label_; }

 private:
  T& require() const {
    T* p = get();
    if (!p) throw MissingReference(std::string("missing reference: ") + (label_ ? label_ : "unset reference"));
    return *p;
  }

  T* ptr_ = nullptr;
  LifeToken alive_;
  const char* label_ = nullptr;
};

}  // namespace sea
