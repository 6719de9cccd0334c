// nlohmann-json <-> Value.
#include "engine/core/data/JsonValue.h"

#include <algorithm>

#include "engine/core/data/FastJson.h"

namespace sea {

namespace {
template <class J>
Value convert(const J& j) {
  switch (j.type()) {
    case J::value_t::null: return {};
    case J::value_t::boolean: return j.template get<bool>();
    case J::value_t::number_integer: return j.template get<int64_t>();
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
      for (auto it = j.begin(); it != j.end(); ++it) o.emplace_back(it.key(), convert(it.value()));
      return o;
    }
    default: return {};
  }
}
// Builds the Value as the parser reports what it reads. `open_` holds the
// lists and objects being filled, innermost last; a container is only ever
// added to while it is innermost, so the pointers into its parent stay good.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit ValueBuilder(Value& root) : root_(root) {}
  std::string error;

  bool null() override { return put(Value()); }
  bool boolean(bool b) override { return put(Value(b)); }
  bool number_integer(number_integer_t i) override { return put(Value(int64_t(i))); }
  bool number_unsigned(number_unsigned_t u) override { return put(Value(int64_t(u))); }
  bool number_float(number_float_t d, const string_t&) override { return put(Value(double(d))); }
  bool string(string_t& s) override { return put(Value(std::move(s))); }
  bool binary(binary_t&) override { return put(Value()); }
  bool start_object(std::size_t) override { return open(Value(Value::Object{})); }
  bool key(string_t& k) override {
    Value::Object& o = open_.back()->asObject();
    auto same = std::find_if(o.begin(), o.end(), [&k](const auto& member) { return member.first == k; });
    if (same != o.end()) {
      same->second = Value();
      pendingMember_ = &same->second;
    } else {
      o.emplace_back(std::move(k), Value());
      pendingMember_ = &o.back().second;
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value(Value::List{})); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    return false;
  }

 private:
  // Where the next value goes: the root, a list's end, or the member just named.
  Value* place() {
    if (open_.empty()) return &root_;
    Value* top = open_.back();
    if (top->isList()) return &top->asList().emplace_back();
    return pendingMember_;
  }
  bool put(Value v) {
    *place() = std::move(v);
    return true;
  }
  bool open(Value container) {
    Value* at = place();
    *at = std::move(container);
    open_.push_back(at);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  Value& root_;
  std::vector<Value*> open_;
  Value* pendingMember_ = nullptr;
};

}  // namespace

bool parseJson(std::string_view text, Value& out, std::string& error) {
  if (readJsonQuickly(text, out)) return true;
  Value parsed;
  ValueBuilder builder(parsed);
  if (!nlohmann::json::sax_parse(text, &builder)) {
    error = builder.error.empty() ? "not valid JSON" : builder.error;
    return false;
  }
  out = std::move(parsed);
  return true;
}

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
      for (const auto& [k, e] : v.asObject()) out[k] = toJsonValue(e);
      return out;
    }
  }
  return nullptr;
}

}  // namespace sea
