// Splitting a driver command line into words: words are separated by spaces
// or tabs; a part written in double quotes keeps its spaces, and inside the
// quotes \" stands for a quote and \\ for a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sea {

struct Tokens {
  std::vector<std::string> words;
  std::string error;  // empty when the line was well formed
};

Tokens tokenize(std::string_view line);

}  // namespace sea
