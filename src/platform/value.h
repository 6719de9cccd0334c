// A plain dynamic value: what scene files, the driver and registered
// operations exchange. Null, bool, integer, number, text, list or object
// (keys in the order they were written).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sea {

class Value {
 public:
  using List = std::vector<Value>;
  using Object = std::vector<std::pair<std::string, Value>>;
  enum class Kind { Null, Bool, Int, Float, String, List, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(int64_t{i}) {}
  Value(int64_t i) : data_(i) {}
  Value(float f) : data_(double{f}) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(List l) : data_(std::move(l)) {}
  Value(Object o) : data_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isInt() const { return kind() == Kind::Int; }
  bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }
  bool isString() const { return kind() == Kind::String; }
  bool isList() const { return kind() == Kind::List; }
  bool isObject() const { return kind() == Kind::Object; }

  bool asBool() const { return std::get<bool>(data_); }
  int64_t asInt() const { return std::get<int64_t>(data_); }
  // Integers and numbers both read as a number.
  double asNumber() const { return isInt() ? double(asInt()) : std::get<double>(data_); }
  const std::string& asString() const { return std::get<std::string>(data_); }
  const List& asList() const { return std::get<List>(data_); }
  List& asList() { return std::get<List>(data_); }
  const Object& asObject() const { return std::get<Object>(data_); }
  Object& asObject() { return std::get<Object>(data_); }

  // Member of an object, or nullptr when absent or not an object.
  const Value* find(std::string_view key) const;
  // Sets (or adds) a member; turns a null value into an object first.
  void set(std::string key, Value v);

  bool operator==(const Value&) const = default;

  // Compact JSON text.
  std::string toJson() const;
  // Name of a kind for error messages ("integer", "text", ...).
  static const char* kindName(Kind k);

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Object> data_;
};

}  // namespace sea
