// Conversion between nlohmann-json documents and Value, for the scene
// loader, the driver and the data tables.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace sea {

// Parses JSON text straight into a Value, without a document in between
// (scene files are large): the quick reader first, nlohmann's parser for
// whatever it does not take. Object members keep the file's order; a member
// named twice keeps its first place and its last value. False with
// nlohmann's message (where and what) when the text is not JSON.
bool parseJson(std::string_view text, Value& out, std::string& error);

// Object members keep their order (an ordered_json keeps file order).
Value fromJson(const nlohmann::ordered_json& j);
Value fromJson(const nlohmann::json& j);
nlohmann::ordered_json toJsonValue(const Value& v);

}  // namespace sea
