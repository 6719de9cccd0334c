// A hash map keyed by names (axes, animation parameters, tags) that finds a
// name given as a string_view without making a string of it: what scripts
// ask for by name every frame is found by one hash and one compare.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sea {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace sea
