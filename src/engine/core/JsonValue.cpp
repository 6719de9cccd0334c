// nlohmann-json <-> Value.
#include "engine/core/JsonValue.h"

namespace sea {

namespace {
// Both nlohmann document types go through this one template, which calls itself once for each list
// item and object member, so the call depth follows the nesting of the document.
template <class J>
Value convert(const J& j) {
  switch (j.type()) {
    case J::value_t::null: return {};
    case J::value_t::boolean: return j.template get<bool>();
    case J::value_t::number_integer: return j.template get<int64_t>();
    // nlohmann's parser marks non-negative whole numbers as unsigned, so a plain 5 comes here. A
    // number past the signed 64-bit range wraps: 18446744073709551615 becomes -1.
    case J::value_t::number_unsigned: return int64_t(j.template get<uint64_t>());
    case J::value_t::number_float: return j.template get<double>();
    case J::value_t::string: return j.template get<std::string>();
    case J::value_t::array: {
      Value::List l;
      l.reserve(j.size());
      for (const auto& e : j) l.push_back(convert(e));
      return l;
    }
    case J::value_t::object: {
      Value::Object o;
      o.reserve(j.size());
      // Members are appended in the order the document iterates: file order for ordered_json,
      // sorted by key for json.
      for (auto it = j.begin(); it != j.end(); ++it) o.emplace_back(it.key(), convert(it.value()));
      return o;
    }
    // The remaining nlohmann types, binary and discarded, become null.
    default: return {};
  }
}
}  // namespace

Value fromJson(const nlohmann::ordered_json& j) { return convert(j); }
Value fromJson(const nlohmann::json& j) { return convert(j); }

nlohmann::ordered_json toJsonValue(const Value& v) {
  using J = nlohmann::ordered_json;
  switch (v.kind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return v.asBool();
    case Value::Kind::Int: return v.asInt();
    case Value::Kind::Float: return v.asNumber();
    case Value::Kind::String: return v.asString();
    case Value::Kind::List: {
      J out = J::array();
      for (const auto& e : v.asList()) out.push_back(toJsonValue(e));
      return out;
    }
    case Value::Kind::Object: {
      J out = J::object();
      // Assigning through the key means that a repeated name keeps its first place and its last
      // value.
      for (const auto& [k, e] : v.asObject()) out[k] = toJsonValue(e);
      return out;
    }
  }
  return nullptr;
}

}  // namespace sea
