// Conversion between nlohmann-json documents and Value, for the scene
// loader, the driver and the data tables.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace sea {

// Object members keep their order (an ordered_json keeps file order).
Value fromJson(const nlohmann::ordered_json& j);
Value fromJson(const nlohmann::json& j);
nlohmann::ordered_json toJsonValue(const Value& v);

}  // namespace sea
