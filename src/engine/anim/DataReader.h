// Reading animation data files member by member: each failure names the
// JSON pointer of the offending value and the reason, and unknown members
// are refused so that a misspelt key never goes unnoticed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/value.h"

namespace sea {

class DataReader {
 public:
  explicit DataReader(std::string& why) : why_(why) {}

  // Always false, with "pointer: reason" as the error.
  bool fail(const std::string& pointer, const std::string& reason);

  // `v` is an object whose members are all among `allowed`.
  bool object(const Value& v, const std::string& pointer, std::initializer_list<std::string_view> allowed);
  bool list(const Value& v, const std::string& pointer);

  // Optional members keep `out` when absent; required ones fail.
  bool text(const Value& obj, std::string_view key, const std::string& pointer, std::string& out, bool required);
  bool number(const Value& obj, std::string_view key, const std::string& pointer, float& out, bool required);
  bool flag(const Value& obj, std::string_view key, const std::string& pointer, bool& out);
  bool vec2(const Value& obj, std::string_view key, const std::string& pointer, Vec2& out);
  // A list of numbers of exactly `count` items.
  bool numbers(const Value& v, const std::string& pointer, size_t count, float* out);

  static std::string at(const std::string& pointer, std::string_view key);
  static std::string at(const std::string& pointer, size_t index);

 private:
  std::string& why_;
};

}  // namespace sea
