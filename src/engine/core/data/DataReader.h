// Reading the content files that describe engine services (content/host.json,
// content/sounds.json): the file read whole within a size and a nesting
// limit, and a cursor over its values that refuses whatever does not fit,
// naming the place in the file as a JSON pointer.
//
// Error convention: a reader walks the document with DataAt, which throws
// DataRefusal at the first value that does not fit; the reader's entry point
// catches it and reports "FILE: /json/pointer: reason" as a false result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace sea {

struct DataRefusal {
  std::string pointer;  // "" for the whole document
  std::string reason;
};

// Reads `file` whole into `text`; false with "FILE: reason" when it cannot be
// read or holds more than `maxBytes`.
bool readTextFile(const std::filesystem::path& file, size_t maxBytes, std::string& text, std::string& error);

// Reads `file` into `out`; false with "FILE: reason" when it cannot be read,
// holds more than `maxBytes`, nests lists and objects deeper than `maxDepth`
// or is not JSON.
bool readDataFile(const std::filesystem::path& file, size_t maxBytes, int maxDepth, Value& out, std::string& error);

// A member name as a JSON pointer writes it ("a/b" is "a~1b").
std::string escapePointer(std::string_view key);

// "FILE: /pointer: reason" (or "FILE: reason" for the whole document).
std::string refusalText(const std::string& file, const DataRefusal& refusal);

// One value of a document and its JSON pointer. Every accessor refuses a
// value of the wrong kind or out of its range by throwing DataRefusal.
class DataAt {
 public:
  explicit DataAt(const Value& value, std::string pointer = "") : value_(value), pointer_(std::move(pointer)) {}

  const Value& value() const { return value_; }
  const std::string& pointer() const { return pointer_; }
  [[noreturn]] void refuse(const std::string& reason) const;

  // An object whose members are all among `known`.
  const Value::Object& object(std::initializer_list<std::string_view> known) const;
  // An object of members by name (any names), at most `maxMembers`.
  const Value::Object& objectOf(size_t maxMembers) const;
  bool has(std::string_view key) const { return value_.find(key) != nullptr; }
  // A member that must be there.
  DataAt operator[](std::string_view key) const;
  // A member of an object already taken, by its place in it.
  DataAt member(const std::pair<std::string, Value>& m) const;

  // A list of `fewest` … `most` items, and one of its items.
  const Value::List& list(size_t fewest, size_t most) const;
  DataAt operator[](size_t index) const;

  double number(double lowest, double highest) const;
  int64_t integer(int64_t lowest, int64_t highest) const;
  bool flag() const;
  // Text of at most `maxBytes`; `nonEmpty` refuses "".
  const std::string& text(size_t maxBytes, bool nonEmpty = true) const;

  // Optional members: the fallback when absent.
  double number(std::string_view key, double lowest, double highest, double fallback) const;
  bool flag(std::string_view key, bool fallback) const;

 private:
  const Value& value_;
  std::string pointer_;
};

}  // namespace sea
