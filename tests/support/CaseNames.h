// Names for the cases of parameterised tests. GoogleTest prints a case type
// that has no printer as its raw bytes, which differ from build to build, and
// numbers the cases; each case type gets a PrintTo that says the case in a
// few words, and `NamedByPrint` turns those words into the case's name, so
// test lists read the same in every build and name what each case is.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sea::testing {

// The words as a test name: letters and digits kept, a "-" that starts a
// word spelled "minus", every other run of characters one "_"
// ("level 5 stored -2" -> "level_5_stored_minus2").
std::string caseName(std::string_view words);

// Name generator for INSTANTIATE_TEST_SUITE_P: a case's PrintTo words.
struct NamedByPrint {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return caseName(::testing::PrintToString(info.param));
  }
};

}  // namespace sea::testing
