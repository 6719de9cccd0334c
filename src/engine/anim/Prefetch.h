// Asking the memory system for bytes ahead of their use: the animation
// service fetches each animator's state a few animators before it comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sea {

// Every cache line the bytes touch, the first one from its start.
inline void prefetchBytes(const void* start, size_t bytes) {
  const char* p = static_cast<const char*>(start);
  const char* end = p + bytes;
  for (p -= reinterpret_cast<uintptr_t>(p) % 64; p < end; p += 64) __builtin_prefetch(p);
}

template <class T>
void prefetchBytes(const std::vector<T>& v) {
  prefetchBytes(v.data(), v.size() * sizeof(T));
}

}  // namespace sea
