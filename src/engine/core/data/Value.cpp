// Value: look-ups, JSON text and kind names.
#include "platform/value.h"

#include <nlohmann/json.hpp>

#include "engine/core/data/JsonValue.h"

namespace sea {

const Value* Value::find(std::string_view key) const {
  // A look-up in anything but an object finds nothing, so callers need not test the kind first.
  if (!isObject()) return nullptr;
  for (const auto& [k, v] : asObject())
    if (k == key) return &v;
  return nullptr;
}

void Value::set(std::string key, Value v) {
  // A null Value becomes an object on its first set. A key already present keeps its place and
  // gets the new value.
  if (isNull()) data_ = Object{};
  for (auto& [k, existing] : asObject())
    if (k == key) {
      existing = std::move(v);
      return;
    }
  asObject().emplace_back(std::move(key), std::move(v));
}

// Indent -1 writes a single line. Invalid UTF-8 becomes U+FFFD; the default handler would throw.
std::string Value::toJson() const { return toJsonValue(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

const char* Value::kindName(Kind k) {
  switch (k) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "integer";
    case Kind::Float: return "number";
    case Kind::String: return "text";
    case Kind::List: return "list";
    case Kind::Object: return "object";
  }
  return "?";
}

}  // namespace sea
