// Enums that scene files write as words ("linear", "world", "cone"). An enum
// with values 0, 1, 2, ... gives its words in order through an
// `enumTexts(E)` overload found beside it, and takes this codec:
//
//   enum class FogMode { Linear, Exponential, ExponentialSquared };
//   inline std::span<const char* const> enumTexts(FogMode) {
//     static constexpr const char* words[] = {"linear", "exponential", "exp2"};
//     return words;
//   }
//   template <> struct FieldCodec<FogMode> : EnumTextCodec<FogMode> {};
#pragma once

#include <span>
#include <string>

#include "platform/reflect.h"

namespace sea {

template <class T>
struct EnumTextCodec {
  static const char* name() { return "word"; }
  static bool read(const Value& v, T& out, RefResolver&, std::string& why) {
    std::span<const char* const> words = enumTexts(T{});
    if (v.isString())
      for (size_t i = 0; i < words.size(); ++i)
        if (v.asString() == words[i]) {
          out = T(i);
          return true;
        }
    why = "expected one of";
    for (size_t i = 0; i < words.size(); ++i) why += std::string(i ? ", \"" : " \"") + words[i] + "\"";
    if (v.isString()) why += ", got \"" + v.asString() + "\"";
    else why += std::string(", got ") + Value::kindName(v.kind());
    return false;
  }
  static Value write(T v) {
    std::span<const char* const> words = enumTexts(T{});
    size_t i = size_t(v);
    return i < words.size() ? Value(words[i]) : Value(int64_t(i));
  }
  static void remap(T&, const RefRemap&) {}
};

}  // namespace sea
