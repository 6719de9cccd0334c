// Content files read within limits, and values checked where they are read.
#include "engine/core/data/DataReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/data/JsonValue.h"

namespace sea {

namespace {

// %g keeps six significant digits, so bounds read as "0.1" or "1" in an error, and 16777216 as
// "1.67772e+07".
std::string shown(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

}  // namespace

// Each character is escaped once in a single pass, so the "~" of an added "~1" is not escaped
// again: "a/b~c" becomes "a~1b~0c".
std::string escapePointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// `text` is set only on success and `error` only on failure; a caller's old text survives a
// refused file.
bool readTextFile(const std::filesystem::path& file, size_t maxBytes, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  // One byte past the limit is enough to know that the file is too large.
  std::string bytes;
  char chunk[64 * 1024];
  while (in && bytes.size() <= maxBytes) {
    // The request shrinks near the limit so that at most maxBytes + 1 bytes are held. With a limit
    // of 100,000 the first read asks for 65,536 and the second for 34,465; reaching 100,001 ends
    // the loop.
    in.read(chunk, std::streamsize(std::min(sizeof chunk, maxBytes + 1 - bytes.size())));
    bytes.append(chunk, size_t(in.gcount()));
  }
  // Reaching the end of the file sets the eof and fail bits, which is the normal way out of the
  // loop; only the bad bit means that the reading itself broke.
  if (in.bad()) {
    error = file.string() + ": cannot be read";
    return false;
  }
  if (bytes.size() > maxBytes) {
    error = file.string() + ": too large (more than " + std::to_string(maxBytes) + " bytes)";
    return false;
  }
  text = std::move(bytes);
  return true;
}

bool readDataFile(const std::filesystem::path& file, size_t maxBytes, int maxDepth, Value& out, std::string& error) {
  std::string text;
  if (!readTextFile(file, maxBytes, text, error)) return false;
  // Errors from readTextFile already name the file and pass through unchanged; a parse failure
  // gets the name here.
  if (std::string why; !parseJson(text, out, why, maxDepth)) {
    error = file.string() + ": not valid JSON: " + why;
    return false;
  }
  return true;
}

std::string refusalText(const std::string& file, const DataRefusal& refusal) {
  return file + ": " + (refusal.pointer.empty() ? "" : refusal.pointer + ": ") + refusal.reason;
}

void DataAt::refuse(const std::string& reason) const { throw DataRefusal{pointer_, reason}; }

// Stops at the first member outside `known`. A known member that is absent is not noticed here,
// but when operator[] asks for it.
const Value::Object& DataAt::object(std::initializer_list<std::string_view> known) const {
  if (!value_.isObject()) refuse(std::string("expected an object, got ") + Value::kindName(value_.kind()));
  for (const auto& [key, _] : value_.asObject())
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      // Thrown directly because refuse() would name the object, while the pointer here has to lead
      // to the unknown member itself.
      throw DataRefusal{pointer_ + "/" + escapePointer(key), "unknown member '" + key + "' (known: " + list + ")"};
    }
  return value_.asObject();
}

const Value::Object& DataAt::objectOf(size_t maxMembers) const {
  if (!value_.isObject()) refuse(std::string("expected an object, got ") + Value::kindName(value_.kind()));
  if (value_.asObject().size() > maxMembers) refuse("more than " + std::to_string(maxMembers) + " members");
  return value_.asObject();
}

DataAt DataAt::operator[](std::string_view key) const {
  const Value* v = value_.find(key);
  // An absent member has no place of its own, so the refusal carries the pointer of the object
  // that lacks it.
  if (!v) refuse("'" + std::string(key) + "' is missing");
  return DataAt(*v, pointer_ + "/" + escapePointer(key));
}

// Spares a second search by name while looping over the members. The result keeps a reference to
// `m.second`, so `m` must be the document's own pair and not a copy that ends sooner.
DataAt DataAt::member(const std::pair<std::string, Value>& m) const {
  return DataAt(m.second, pointer_ + "/" + escapePointer(m.first));
}

const Value::List& DataAt::list(size_t fewest, size_t most) const {
  if (!value_.isList()) refuse(std::string("expected a list, got ") + Value::kindName(value_.kind()));
  size_t n = value_.asList().size();
  if (n < fewest || n > most)
    refuse("a list of " + std::to_string(n) + " items (expected " +
           (fewest == most ? std::to_string(fewest) : std::to_string(fewest) + " to " + std::to_string(most)) + ")");
  return value_.asList();
}

// Call list() first: at() answers an index past the end with std::out_of_range, which a reader
// catching DataRefusal does not catch.
DataAt DataAt::operator[](size_t index) const {
  return DataAt(value_.asList().at(index), pointer_ + "/" + std::to_string(index));
}

double DataAt::number(double lowest, double highest) const {
  if (!value_.isNumber()) refuse(std::string("expected a number, got ") + Value::kindName(value_.kind()));
  double x = value_.asNumber();
  // NaN compares false with both bounds and would pass the range test alone, hence the isfinite
  // check.
  if (!std::isfinite(x) || x < lowest || x > highest)
    refuse(shown(x) + " is out of range (" + shown(lowest) + " to " + shown(highest) + ")");
  return x;
}

int64_t DataAt::integer(int64_t lowest, int64_t highest) const {
  // The kind decides, not the value: 3.0 in a file is read as a float and refused here.
  if (!value_.isInt()) refuse(std::string("expected a whole number, got ") + Value::kindName(value_.kind()));
  int64_t n = value_.asInt();
  if (n < lowest || n > highest)
    refuse(std::to_string(n) + " is out of range (" + std::to_string(lowest) + " to " + std::to_string(highest) + ")");
  return n;
}

bool DataAt::flag() const {
  if (!value_.isBool()) refuse(std::string("expected true or false, got ") + Value::kindName(value_.kind()));
  return value_.asBool();
}

const std::string& DataAt::text(size_t maxBytes, bool nonEmpty) const {
  if (!value_.isString()) refuse(std::string("expected text, got ") + Value::kindName(value_.kind()));
  const std::string& s = value_.asString();
  if (nonEmpty && s.empty()) refuse("expected text, got \"\"");
  // The limit counts bytes, not characters: "é" in UTF-8 takes two.
  if (s.size() > maxBytes) refuse("text of " + std::to_string(s.size()) + " bytes (at most " + std::to_string(maxBytes) + ")");
  return s;
}

double DataAt::number(std::string_view key, double lowest, double highest, double fallback) const {
  // Only absence gives the fallback, which is not checked against the range. A member that is
  // there but null is refused as the wrong kind.
  return has(key) ? (*this)[key].number(lowest, highest) : fallback;
}

bool DataAt::flag(std::string_view key, bool fallback) const { return has(key) ? (*this)[key].flag() : fallback; }

}  // namespace sea
