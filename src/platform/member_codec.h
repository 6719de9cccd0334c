// Field codecs for plain structs written in scene files as JSON objects
// with one member per field:
//
//   template <> struct FieldCodec<ItemToAdd> : MemberCodec<ItemToAdd, FieldCodec<ItemToAdd>> {
//     static constexpr const char* kName = "item to add";
//     static auto members() { return std::tuple{member("m_Name", &ItemToAdd::m_Name),
//                                               member("m_Count", &ItemToAdd::m_Count)}; }
//   };
//
// Members left out keep the struct's defaults; an unknown member is refused
// with its name.
#pragma once

#include <string>
#include <tuple>

#include "platform/reflect.h"

namespace sea {

template <class S, class M>
struct Member {
  const char* name;
  M S::*ptr;
};
template <class S, class M>
constexpr Member<S, M> member(const char* name, M S::*ptr) {
  return {name, ptr};
}

template <class S, class Self>
struct MemberCodec {
  static const char* name() { return Self::kName; }
  static bool read(const Value& v, S& out, RefResolver& r, std::string& why) {
    if (!v.isObject()) return codec_detail::wrongKind(v, Self::kName, why);
    S made{};
    for (const auto& [key, value] : v.asObject())
      if (!readMember(key, value, made, r, why)) return false;
    out = std::move(made);
    return true;
  }
  static Value write(const S& s) {
    Value out;
    std::apply([&](const auto&... m) { (out.set(m.name, writeOne(s.*(m.ptr))), ...); }, Self::members());
    return out;
  }
  static void remap(S& s, const RefRemap& map) {
    std::apply([&](const auto&... m) { (remapOne(s.*(m.ptr), map), ...); }, Self::members());
  }

 private:
  // The member named key into its field of made; the reason, led by the
  // member's name, when no member has that name or its value does not read.
  static bool readMember(const std::string& key, const Value& value, S& made, RefResolver& r,
                         std::string& why) {
    bool known = false, ok = true;
    std::apply([&](const auto&... m) {
      ((!known && key == m.name ? (known = true, ok = readOne(value, made.*(m.ptr), r, why)) : false), ...);
    }, Self::members());
    if (!known) {
      why = "unknown member '" + key + "' of " + Self::kName;
      return false;
    }
    if (!ok) why = key + ": " + why;
    return ok;
  }
  template <class M>
  static bool readOne(const Value& v, M& out, RefResolver& r, std::string& why) {
    return FieldCodec<M>::read(v, out, r, why);
  }
  template <class M>
  static Value writeOne(const M& v) {
    return FieldCodec<M>::write(v);
  }
  template <class M>
  static void remapOne(M& v, const RefRemap& map) {
    FieldCodec<M>::remap(v, map);
  }
};

}  // namespace sea
