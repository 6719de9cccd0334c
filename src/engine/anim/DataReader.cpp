// Member-by-member reading of animation data with JSON-pointer errors.
#include "engine/anim/DataReader.h"

namespace sea {

// Turns members of a parsed JSON value into typed C++ values, stopping at the first mismatch. A
// failed check ends in this function, which writes the shared error string and returns false, so
// that a caller can pass the result straight up. A value goes through object() before its members
// are read, and at() extends the pointer one step at a time. An empty pointer, the document root,
// is printed as "/".
bool DataReader::fail(const std::string& pointer, const std::string& reason) {
  why_ = (pointer.empty() ? std::string("/") : pointer) + ": " + reason;
  return false;
}

// Only refuses members outside the list. A listed one may still be absent, so its presence is left
// to the code that reads it.
bool DataReader::object(const Value& v, const std::string& pointer, std::initializer_list<std::string_view> allowed) {
  if (!v.isObject()) return fail(pointer, std::string("expected an object, got ") + Value::kindName(v.kind()));
  for (const auto& [key, _] : v.asObject()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    if (!known) return fail(at(pointer, key), "unknown member '" + key + "'");
  }
  return true;
}

bool DataReader::list(const Value& v, const std::string& pointer) {
  if (!v.isList()) return fail(pointer, std::string("expected a list, got ") + Value::kindName(v.kind()));
  return true;
}

bool DataReader::text(const Value& obj, std::string_view key, const std::string& pointer, std::string& out,
                      bool required) {
  const Value* v = obj.find(key);
  if (!v) return required ? fail(at(pointer, key), "missing") : true;
  if (!v->isString()) return fail(at(pointer, key), std::string("expected text, got ") + Value::kindName(v->kind()));
  out = v->asString();
  return true;
}

bool DataReader::number(const Value& obj, std::string_view key, const std::string& pointer, float& out, bool required) {
  const Value* v = obj.find(key);
  if (!v) return required ? fail(at(pointer, key), "missing") : true;
  if (!v->isNumber())
    return fail(at(pointer, key), std::string("expected a number, got ") + Value::kindName(v->kind()));
  out = float(v->asNumber());
  return true;
}

bool DataReader::flag(const Value& obj, std::string_view key, const std::string& pointer, bool& out) {
  const Value* v = obj.find(key);
  if (!v) return true;
  if (!v->isBool())
    return fail(at(pointer, key), std::string("expected true or false, got ") + Value::kindName(v->kind()));
  out = v->asBool();
  return true;
}

bool DataReader::vec2(const Value& obj, std::string_view key, const std::string& pointer, Vec2& out) {
  const Value* v = obj.find(key);
  if (!v) return fail(at(pointer, key), "missing");
  // Filled in a local array first, so that a bad second item leaves `out` as it was.
  float f[2];
  if (!numbers(*v, at(pointer, key), 2, f)) return false;
  out = {f[0], f[1]};
  return true;
}

// Writes straight into `out`, which needs room for `count` floats. If item 1 of 3 is bad, item 0
// has already been overwritten.
bool DataReader::numbers(const Value& v, const std::string& pointer, size_t count, float* out) {
  if (!v.isList() || v.asList().size() != count)
    return fail(pointer, "expected a list of " + std::to_string(count) + " numbers");
  for (size_t i = 0; i < count; ++i) {
    const Value& e = v.asList()[i];
    if (!e.isNumber()) return fail(at(pointer, i), std::string("expected a number, got ") + Value::kindName(e.kind()));
    out[i] = float(e.asNumber());
  }
  return true;
}

std::string DataReader::at(const std::string& pointer, std::string_view key) {
  std::string escaped;
  // One pass over the key, so the '~' of an escape is not escaped again: "a/b~c" gives "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return pointer + "/" + escaped;
}

std::string DataReader::at(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

}  // namespace sea
