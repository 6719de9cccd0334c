// JSON text read by simdjson into Value; Value written out by nlohmann-json.
#include "engine/core/data/JsonValue.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace sea {

namespace {

// One parser a thread (scenes load in the background too), kept so that its
// buffers are not made again for every file.
simdjson::dom::parser& threadParser() {
  thread_local simdjson::dom::parser parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
  return parser;
}

struct TooDeep {};

// Objects with more members than this find a repeated name by hashing;
// smaller ones look along their members, which is quicker for them.
constexpr size_t kHashFrom = 16;

class Converter {
 public:
  explicit Converter(int maxDepth) : maxDepth_(maxDepth) {}

  Value convert(simdjson::dom::element e, int depth) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
      case T::NULL_VALUE: return {};
      case T::BOOL: return bool(e.get_bool().value_unsafe());
      case T::INT64: return int64_t(e.get_int64().value_unsafe());
      // Above 2^63 - 1 a whole number is kept as the nearest double: a
      // Value's integers are signed 64-bit.
      case T::UINT64: return double(e.get_uint64().value_unsafe());
      case T::DOUBLE: return e.get_double().value_unsafe();
      case T::STRING: return std::string(e.get_string().value_unsafe());
      case T::ARRAY: {
        if (depth >= maxDepth_) throw TooDeep{};
        simdjson::dom::array array = e.get_array().value_unsafe();
        Value::List items;
        items.reserve(array.size());
        for (simdjson::dom::element item : array) items.push_back(convert(item, depth + 1));
        return items;
      }
      case T::OBJECT: {
        if (depth >= maxDepth_) throw TooDeep{};
        return object(e.get_object().value_unsafe(), depth + 1);
      }
    }
    return {};
  }

 private:
  // A member named twice keeps its first place and its last value.
  Value object(simdjson::dom::object members, int depth) {
    Value::Object out;
    out.reserve(members.size());
    if (members.size() <= kHashFrom) {
      for (auto [key, value] : members) {
        auto same = std::find_if(out.begin(), out.end(), [key = key](const auto& m) { return m.first == key; });
        if (same != out.end()) same->second = convert(value, depth);
        else out.emplace_back(std::string(key), convert(value, depth));
      }
      return out;
    }
    // An open-addressing table of places in `out` (plus one; 0 is free),
    // at most half full: no allocation per member.
    size_t slots = 1;
    while (slots < 2 * members.size()) slots *= 2;
    std::vector<uint32_t> placeOf(slots, 0);
    for (auto [key, value] : members) {
      size_t slot = std::hash<std::string_view>{}(key) & (slots - 1);
      while (placeOf[slot] != 0 && out[placeOf[slot] - 1].first != key) slot = (slot + 1) & (slots - 1);
      if (placeOf[slot] == 0) {
        placeOf[slot] = uint32_t(out.size() + 1);
        out.emplace_back(std::string(key), convert(value, depth));
      } else {
        out[placeOf[slot] - 1].second = convert(value, depth);
      }
    }
    return out;
  }

  int maxDepth_;
};

// Where text that simdjson refused goes wrong, in nlohmann's words ("parse
// error at line 1, column 15: ..."); empty when nlohmann would take it.
class Explainer : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string error;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // Without nlohmann's own tag ("[json.exception.parse_error.101] ").
    error = e.what();
    if (error.rfind("[json.exception.", 0) == 0 && error.find("] ") != std::string::npos)
      error.erase(0, error.find("] ") + 2);
    return false;
  }
};

// "line L, column C" of a byte of the text (columns count bytes from 1).
std::string placeOf(std::string_view text, size_t at) {
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

std::string whyRefused(std::string_view text, simdjson::error_code code, int maxDepth) {
  if (code == simdjson::DEPTH_ERROR) return "lists and objects nest deeper than " + std::to_string(maxDepth);
  if (size_t nul = text.find('\0'); nul != std::string_view::npos)
    return "a NUL byte at " + placeOf(text, nul) + " (JSON text holds none)";
  Explainer explainer;
  nlohmann::json::sax_parse(text, &explainer);
  if (!explainer.error.empty()) return explainer.error;
  if (code == simdjson::NUMBER_ERROR)
    return "a number out of range: a whole number from -2^63 to 2^64 - 1, or a number within a double's range";
  return simdjson::error_message(code);
}

}  // namespace

bool parseJson(std::string_view text, Value& out, std::string& error, int maxDepth) {
  simdjson::dom::parser& parser = threadParser();
  simdjson::dom::element root;
  // simdjson reads a little past the end of its input: the text is copied
  // into a padded buffer first.
  simdjson::error_code code = parser.parse(text.data(), text.size(), true).get(root);
  if (code == simdjson::SUCCESS) {
    try {
      out = Converter(maxDepth).convert(root, 0);
      return true;
    } catch (const TooDeep&) {
      code = simdjson::DEPTH_ERROR;
    }
  }
  error = whyRefused(text, code, maxDepth);
  return false;
}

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
      // A Value's member names are already unique: the members go straight
      // on, without the look-up that would make a large object quadratic.
      J out = J::object();
      auto& members = static_cast<std::vector<std::pair<const std::string, J>>&>(out.get_ref<J::object_t&>());
      members.reserve(v.asObject().size());
      for (const auto& [k, e] : v.asObject()) members.emplace_back(k, toJsonValue(e));
      return out;
    }
  }
  return nullptr;
}

}  // namespace sea
