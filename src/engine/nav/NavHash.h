// FNV-1a, 64 bits, eight bytes at a step (then byte by byte for the rest):
// the fingerprint of cache keys and the checksum of cached navigation
// meshes, over scene files of half a megabyte. Not for security, only to
// notice change and damage: every step is a bijection of the state, so any
// single changed word changes the value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sea {

class NavHash {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      value_ = (value_ ^ word) * kPrime;
    }
    for (; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;
  }
  void add(std::string_view text) { add(text.data(), text.size()); }
  template <class T>
  void addValue(const T& v) {
    add(&v, sizeof v);
  }
  uint64_t value() const { return value_; }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3ull;
  uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace sea
