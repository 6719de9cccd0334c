// The field types a registered field or operation argument may have, and how
// each reads from and writes to a Value. Included by platform/reflect.h.
//
//   bool, int, float, double, std::string, enums (as integers)
//   Vec2, Vec3, Vec4 / Color ([x, y, ...]), Quat (Euler degrees [x, y, z])
//   Ref<SceneObject>, Ref<Transform>, Ref<AnyComponent> (a path, or null)
//   std::vector<any of these> (a list)
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflect.h"

namespace sea {

namespace codec_detail {
// Turns C++ values into Values and back through FieldCodec specialisations that the compiler picks
// by type. In each codec, read converts and checks, returning false with the reason in `why`;
// write builds the Value; and remap redirects references through a RefRemap. Numeric checks are
// shared in codec_detail, while the list codec hands its items to the codec of their own type, so
// lists nest. Only references and lists do any work in remap or use the resolver. The two traits
// here let labelRefs find the references inside a member at compile time.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Returns false, so that a caller can set the reason and refuse in a single return statement.
inline bool wrongKind(const Value& v, const char* want, std::string& why) {
  why = std::string("expected ") + want + ", got " + Value::kindName(v.kind());
  return false;
}

// A number as a single-precision float: one beyond float's range is refused
// rather than read as infinity.
inline bool readFloat(const Value& v, float& out, std::string& why) {
  if (!v.isNumber()) return wrongKind(v, "number", why);
  const double d = v.asNumber();
  // Written as a negated "inside the range" test because NaN fails every comparison: it is refused
  // here too, where a plain "outside the range" test would let it through.
  if (!(d >= -double(std::numeric_limits<float>::max()) && d <= double(std::numeric_limits<float>::max()))) {
    why = Value(d).toJson() + " is out of range for a single-precision number";
    return false;
  }
  out = float(d);
  return true;
}

// A whole number within T's range. A number with a fraction is refused; a
// whole one written with a fraction or an exponent (3.0, 1e3) is taken.
template <class T>
bool readWhole(const Value& v, T& out, std::string& why) {
  int64_t n = 0;
  if (v.isInt()) {
    n = v.asInt();
  } else if (v.isNumber()) {
    const double d = v.asNumber();
    // Only doubles inside int64's range convert to it; beyond it the
    // conversion is undefined.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != double(int64_t(d))) {
      // Tells apart the two ways to get here. A whole number too large for int64, such as 1e30, or
      // an infinity equals its own truncation and is reported as out of range. A fraction such as
      // 2.5, or NaN, does not, and is reported as not an integer.
      if (d == std::trunc(d)) {
        why = Value(d).toJson() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
              std::to_string(std::numeric_limits<T>::max()) + ")";
        return false;
      }
      return wrongKind(v, "integer", why);
    }
    n = int64_t(d);
  } else {
    return wrongKind(v, "integer", why);
  }
  // std::in_range compares by mathematical value, without converting signs: for a uint8_t both 300
  // and -1 are refused instead of wrapping to 44 and 255. It does not compile for char and the
  // other character types.
  if (!std::in_range<T>(n)) {
    why = std::to_string(n) + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
          std::to_string(std::numeric_limits<T>::max()) + ")";
    return false;
  }
  out = T(n);
  return true;
}

// N is deduced from the caller's array, and the list must have exactly that length. When a later
// item is refused, the earlier ones have already been written to `out`, so callers pass a local
// array and copy it to the field only on success.
template <size_t N>
bool readFloats(const Value& v, float (&out)[N], const char* what, std::string& why) {
  if (!v.isList() || v.asList().size() != N) {
    why = std::string("expected ") + what + " (a list of " + std::to_string(N) + " numbers)";
    return false;
  }
  for (size_t i = 0; i < N; ++i) {
    if (!readFloat(v.asList()[i], out[i], why)) return false;
  }
  return true;
}
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
  static const char* name() { return "bool"; }
  static bool read(const Value& v, bool& out, RefResolver&, std::string& why) {
    if (!v.isBool()) return codec_detail::wrongKind(v, "bool", why);
    out = v.asBool();
    return true;
  }
  static Value write(bool v) { return v; }
  static void remap(bool&, const RefRemap&) {}
};

// The enable_if conditions of this codec, the enum codec and the floating-point codec exclude one
// another, so at most one of the three matches a type.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static const char* name() { return "integer"; }
  static bool read(const Value& v, T& out, RefResolver&, std::string& why) {
    return codec_detail::readWhole(v, out, why);
  }
  static Value write(T v) { return int64_t(v); }
  static void remap(T&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static const char* name() { return "integer"; }
  static bool read(const Value& v, T& out, RefResolver&, std::string& why) {
    // Stricter than the integer codec: a number not held as an integer is refused even when it is
    // whole.
    if (!v.isInt()) return codec_detail::wrongKind(v, "integer", why);
    // Read through the underlying type, whose limits are the only range checked. A number that
    // names no enumerator is therefore accepted, for example 5 for KeyCode.
    std::underlying_type_t<T> n{};
    if (!codec_detail::readWhole(v, n, why)) return false;
    out = T(n);
    return true;
  }
  static Value write(T v) { return int64_t(v); }
  static void remap(T&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static const char* name() { return "number"; }
  static bool read(const Value& v, T& out, RefResolver&, std::string& why) {
    // Only float needs the range check; a double takes the number as it is, infinities included.
    if constexpr (std::is_same_v<T, float>) {
      return codec_detail::readFloat(v, out, why);
    } else {
      if (!v.isNumber()) return codec_detail::wrongKind(v, "number", why);
      out = T(v.asNumber());
      return true;
    }
  }
  // Widening a float to double is exact, so a finite value reads back as the same float.
  static Value write(T v) { return double(v); }
  static void remap(T&, const RefRemap&) {}
};

template <>
struct FieldCodec<std::string> {
  static const char* name() { return "text"; }
  static bool read(const Value& v, std::string& out, RefResolver&, std::string& why) {
    if (!v.isString()) return codec_detail::wrongKind(v, "text", why);
    out = v.asString();
    return true;
  }
  static Value write(const std::string& v) { return v; }
  static void remap(std::string&, const RefRemap&) {}
};

template <>
struct FieldCodec<Vec2> {
  static const char* name() { return "Vec2"; }
  static bool read(const Value& v, Vec2& out, RefResolver&, std::string& why) {
    // Filled first and copied afterwards, so a list refused at its second number leaves the field
    // as it was.
    float f[2];
    if (!codec_detail::readFloats(v, f, "Vec2", why)) return false;
    out = {f[0], f[1]};
    return true;
  }
  static Value write(Vec2 v) { return Value::List{double(v.x), double(v.y)}; }
  static void remap(Vec2&, const RefRemap&) {}
};

template <>
struct FieldCodec<Vec3> {
  static const char* name() { return "Vec3"; }
  static bool read(const Value& v, Vec3& out, RefResolver&, std::string& why) {
    float f[3];
    if (!codec_detail::readFloats(v, f, "Vec3", why)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
  static Value write(Vec3 v) { return Value::List{double(v.x), double(v.y), double(v.z)}; }
  static void remap(Vec3&, const RefRemap&) {}
};

// Serves Color as well, which is an alias of Vec4; a separate Color codec would be a redefinition.
// Components are not held to 0 … 1.
template <>
struct FieldCodec<Vec4> {
  static const char* name() { return "Vec4"; }
  static bool read(const Value& v, Vec4& out, RefResolver&, std::string& why) {
    float f[4];
    if (!codec_detail::readFloats(v, f, "Vec4", why)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static Value write(Vec4 v) { return Value::List{double(v.x), double(v.y), double(v.z), double(v.w)}; }
  static void remap(Vec4&, const RefRemap&) {}
};

template <>
struct FieldCodec<Quat> {
  static const char* name() { return "rotation (Euler degrees)"; }
  static bool read(const Value& v, Quat& out, RefResolver&, std::string& why) {
    float f[3];
    if (!codec_detail::readFloats(v, f, "rotation", why)) return false;
    out = Quat::euler(f[0], f[1], f[2]);
    return true;
  }
  // The angles come back in [0, 360), so the numbers may differ from those read although the
  // rotation is the same: [0, -90, 0] is written as about [0, 270, 0].
  static Value write(Quat q) { return FieldCodec<Vec3>::write(q.eulerAngles()); }
  static void remap(Quat&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<Ref<T>> {
  // True for the targets that are reached from the object itself, without a component lookup by
  // type.
  static constexpr bool isObject = std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>;
  static const char* name() { return "reference"; }
  static bool read(const Value& v, Ref<T>& out, RefResolver& r, std::string& why) {
    if (v.isNull()) {
      out = nullptr;
      return true;
    }
    if (!v.isString()) return codec_detail::wrongKind(v, "reference path", why);
    SceneObject* target = nullptr;
    // Ref<Component> takes the object's first component, whatever its type.
    constexpr bool anyComponent = std::is_same_v<T, Component>;
    // The resolver is told a component type only when T is a specific one. For objects, transforms
    // and Ref<Component> it gets nullptr and looks for the object alone.
    if (!r.resolve(v.asString(), isObject || anyComponent ? nullptr : &typeid(T), target, why)) return false;
    if (!target) return true;  // checking a file: nothing to point at yet
    if constexpr (std::is_same_v<T, SceneObject>) {
      out = target;
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = &target->transform();
    } else {
      T* c = target->getComponent<T>();
      // Needed for Ref<Component> above all, since the resolver was given no type to check for it.
      if (!c) {
        why = "'" + v.asString() + "' has no such component";
        return false;
      }
      out = c;
    }
    return true;
  }
  // Only the object's path is written, for components too. Which of several components on one
  // object was meant is not recorded, and reading relies on T to find it again.
  static Value write(const Ref<T>& ref) {
    T* p = ref.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
      return p->path();
    } else {
      return p->object().path();
    }
  }
  static void remap(Ref<T>& ref, const RefRemap& m) {
    T* p = ref.get();
    if (!p) return;
    // Taken before the reference is reassigned and put back afterwards, so that the remapped
    // reference keeps its label.
    const char* label = ref.label();
    if constexpr (std::is_same_v<T, SceneObject>) {
      ref = m.map(p);
    } else if constexpr (std::is_same_v<T, Transform>) {
      // Transforms are mapped by way of their object. The map must return an object here, because
      // its transform is taken at once.
      ref = &m.map(&p->object())->transform();
    } else {
      // The map works on Component pointers, and the cast back to T is unchecked: what it returns
      // for a component must be a T or null.
      ref = static_cast<T*>(m.map(static_cast<Component*>(p)));
    }
    ref.setLabel(label);
  }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static const char* name() { return "list"; }
  static bool read(const Value& v, std::vector<T, A>& out, RefResolver& r, std::string& why) {
    if (!v.isList()) return codec_detail::wrongKind(v, "list", why);
    // The old items go before the new ones are checked, so a refused list does not leave the field
    // as it was. Reading [1, 2, "x"] into a vector of int fails with `out` holding 1 and 2.
    out.clear();
    out.reserve(v.asList().size());
    for (size_t i = 0; i < v.asList().size(); ++i) {
      T item{};
      if (!FieldCodec<T>::read(v.asList()[i], item, r, why)) {
        // Indexes count from 0, and each level of nesting adds its own prefix, as in "item 2: item
        // 0: ...", which leads to the exact spot.
        why = "item " + std::to_string(i) + ": " + why;
        return false;
      }
      out.push_back(std::move(item));
    }
    return true;
  }
  static Value write(const std::vector<T, A>& v) {
    Value::List out;
    for (const auto& item : v) out.push_back(FieldCodec<T>::write(item));
    return out;
  }
  static void remap(std::vector<T, A>& v, const RefRemap& m) {
    for (auto& item : v) FieldCodec<T>::remap(item, m);
  }
};

// Recurses through lists, nested ones included, and gives every reference found the same label;
// for any other type it compiles to nothing. It reaches only the items present at the time of the
// call, not those added later.
template <class T>
template <class M>
void TypeInfo<T>::labelRefs(M& v, const char* label) {
  if constexpr (codec_detail::IsRef<M>::value) {
    v.setLabel(label);
  } else if constexpr (codec_detail::IsVector<M>::value) {
    for (auto& item : v) labelRefs(item, label);
  }
}

}  // namespace sea
