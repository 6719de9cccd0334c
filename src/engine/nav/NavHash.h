// FNV-1a, 64 bits: the fingerprint of cache keys and the checksum of cached
// navigation meshes. Not for security, only to notice change and damage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sea {

class NavHash {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
  }
  void add(std::string_view text) { add(text.data(), text.size()); }
  template <class T>
  void addValue(const T& v) {
    add(&v, sizeof v);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace sea
