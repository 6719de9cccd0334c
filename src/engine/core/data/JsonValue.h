// JSON text into Value and back, for the scene loader, the driver and the
// data tables. Text is read by simdjson; nlohmann-json only writes Values
// out (toJsonValue) and says where text it refused went wrong.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace sea {

// How deeply lists and objects may nest in any JSON the game reads.
inline constexpr int kMaxJsonDepth = 256;

// Reads JSON text whole into a Value. Object members keep the file's order;
// a member named twice keeps its first place and its last value (found by
// hashing, so a large object costs linear time). Refused, with `out`
// untouched and the reason in `error` (with the line and column where the
// text breaks): anything that is not one JSON value with white space round
// it (a NUL byte, text after the value), nesting deeper than `maxDepth`,
// text that is not UTF-8, a whole number below -2^63 or above 2^64 - 1, a
// number beyond a double's range. Whole numbers from -2^63 to 2^63 - 1 read
// as integers, larger ones as the nearest double.
bool parseJson(std::string_view text, Value& out, std::string& error, int maxDepth = kMaxJsonDepth);

// Object members keep their order (an ordered_json keeps file order).
nlohmann::ordered_json toJsonValue(const Value& v);

}  // namespace sea
