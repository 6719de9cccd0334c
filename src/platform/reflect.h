// Reflection: each component type registers its fields and named operations
// once, in a static `describe` function, with one registration line:
//
//   class SharkCounter : public Script {
//    public:
//     int target = 0;
//     Ref<Text> label;
//     void sharkKilled();
//     static void describe(TypeInfo<SharkCounter>& t) {
//       t.field("target", &SharkCounter::target);
//       t.field("label", &SharkCounter::label);
//       t.op("sharkKilled", &SharkCounter::sharkKilled);
//     }
//   };
//   SEA_REGISTER(SharkCounter);   // in SharkCounter.cpp
//
// The scene loader, clone, timed calls, button bindings, host messages and
// the driver all go through what is registered here. A type that extends a
// registered one calls `t.base<Base>()` first to take over its fields.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene.h"

namespace sea {

// Raised when a registered operation or field gets an argument it cannot use.
struct BadArgument : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// How field values reach references: while a scene file is checked (no
// objects exist yet, `out` stays null) and while objects are filled in.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Resolves `path` (absolute "/A/B" or relative "./x", "../y") for a
  // reference wanting a component of `want` (nullptr: the object itself).
  virtual bool resolve(const std::string& path, const std::type_info* want, SceneObject*& out,
                       std::string& why) = 0;
};

// For values that may hold no references (globals, timed calls, the fixed
// members of a scene object): any path is refused.
class NoReferences : public RefResolver {
 public:
  bool resolve(const std::string&, const std::type_info*, SceneObject*&, std::string& why) override {
    why = "no reference may be given here";
    return false;
  }
};

// Maps objects and components of a cloned subtree to their copies.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual SceneObject* map(SceneObject* original) const = 0;
  virtual Component* map(Component* original) const = 0;
};

// Conversion of one field type to and from Value. Specialise it for a new
// field type: name(), read(value, out, resolver, why), write(v), remap(v, m).
template <class T, class Enable = void>
struct FieldCodec;

// A mark on a field for the editor (how the field is shown). The running
// game carries it along and never acts on it.
struct FieldAttribute {
  virtual ~FieldAttribute() = default;
};

struct FieldDesc {
  std::string name;
  std::string typeName;
  std::function<bool(Component&, const Value&, RefResolver&, std::string&)> set;
  std::function<bool(const Value&, RefResolver&, std::string&)> check;
  std::function<Value(const Component&)> get;
  std::function<void(const Component&, Component&, const RefRemap&)> copy;
  std::vector<std::shared_ptr<const FieldAttribute>> attributes;
};

struct OpDesc {
  std::string name;
  size_t arity = 0;
  // Throws BadArgument for arguments it cannot convert.
  std::function<Value(Component&, const std::vector<Value>&, RefResolver&)> call;
};

// A process-lifetime global ("GameManager.PLAYER_CASH").
struct GlobalDesc {
  std::string name;
  std::function<Value()> get;
  std::function<bool(const Value&, std::string&)> set;
};

// The phases of every frame a script type may have code of its own for.
enum class ScriptPhase : uint8_t { Frame, PhysicsStep, LateFrame, Gui, Count };

class TypeDesc {
 public:
  const std::string& name() const { return name_; }
  bool isScript() const { return isScript_; }
  const std::type_info& cppType() const { return *cppType_; }
  // A number of its own, from 1 up in the order types are registered.
  uint32_t index() const { return index_; }
  // Whether a script type overrides the phase (none is called in a phase it
  // leaves to Script, whose phases do nothing).
  bool hasPhase(ScriptPhase p) const { return (phases_ >> unsigned(p)) & 1u; }
  // True for the type itself and every base given with `base<B>()`.
  bool derivesFrom(const std::type_info& t) const;
  bool derivesFrom(const TypeDesc& t) const { return derivesFrom(t.cppType()); }
  const std::vector<FieldDesc>& fields() const { return fields_; }
  const FieldDesc* field(std::string_view name) const;
  const std::vector<OpDesc>& ops() const { return ops_; }
  // The last registered operation of that name with that arity, or any arity when -1.
  const OpDesc* op(std::string_view name, int arity = -1) const;
  std::unique_ptr<Component> create() const { return factory_(); }

 private:
  template <class T> friend class TypeInfo;
  template <class T> friend const TypeDesc& registerType(const char* name);
  friend const TypeDesc& registerTypeDesc(std::unique_ptr<TypeDesc> desc);
  std::string name_;
  uint32_t index_ = 0;
  uint8_t phases_ = 0;  // bits of ScriptPhase
  const std::type_info* cppType_ = nullptr;
  bool isScript_ = false;
  std::vector<const std::type_info*> ancestors_;
  std::vector<FieldDesc> fields_;
  std::vector<OpDesc> ops_;
  std::function<std::unique_ptr<Component>()> factory_;
};

// Registered types by name; nullptr when unknown.
const TypeDesc* findType(std::string_view name);
std::vector<const TypeDesc*> allTypes();
const GlobalDesc* findGlobal(std::string_view name);
std::vector<const GlobalDesc*> allGlobals();
void registerGlobal(GlobalDesc g);
const TypeDesc& registerTypeDesc(std::unique_ptr<TypeDesc> desc);

template <class T>
struct TypeSlot {
  static inline const TypeDesc* desc = nullptr;
};

// The registered description of T (T must be registered).
template <class T>
const TypeDesc& typeOf() {
  if (!TypeSlot<T>::desc) throw std::logic_error(std::string("type not registered: ") + typeid(T).name());
  return *TypeSlot<T>::desc;
}

template <class T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDesc& d) : desc_(&d) {}

  template <class M, class C>
    requires std::is_base_of_v<C, T>
  TypeInfo& field(std::string name, M C::*member) {
    using Codec = FieldCodec<M>;
    FieldDesc f;
    f.name = name;
    f.typeName = Codec::name();
    auto label = std::make_shared<std::string>(name);
    f.set = [member, label](Component& c, const Value& v, RefResolver& r, std::string& why) {
      M tmp{};
      if (!Codec::read(v, tmp, r, why)) return false;
      labelRefs(tmp, label->c_str());
      static_cast<C&>(static_cast<T&>(c)).*member = std::move(tmp);
      return true;
    };
    f.check = [](const Value& v, RefResolver& r, std::string& why) {
      M tmp{};
      return Codec::read(v, tmp, r, why);
    };
    f.get = [member](const Component& c) {
      return Codec::write(static_cast<const C&>(static_cast<const T&>(c)).*member);
    };
    f.copy = [member](const Component& from, Component& to, const RefRemap& m) {
      auto& dst = static_cast<C&>(static_cast<T&>(to)).*member;
      dst = static_cast<const C&>(static_cast<const T&>(from)).*member;
      Codec::remap(dst, m);
    };
    for (auto& existing : desc_->fields_)
      if (existing.name == f.name) {
        existing = std::move(f);
        return *this;
      }
    desc_->fields_.push_back(std::move(f));
    return *this;
  }

  template <class R, class C, class... Args>
    requires std::is_base_of_v<C, T>
  TypeInfo& op(std::string name, R (C::*fn)(Args...)) {
    OpDesc o;
    o.name = std::move(name);
    o.arity = sizeof...(Args);
    o.call = [fn](Component& c, const std::vector<Value>& args, RefResolver& r) -> Value {
      if (args.size() != sizeof...(Args))
        throw BadArgument("expects " + std::to_string(sizeof...(Args)) + " argument(s), got " +
                          std::to_string(args.size()));
      return invoke(static_cast<C&>(static_cast<T&>(c)), fn, args, r, std::index_sequence_for<Args...>{});
    };
    desc_->ops_.push_back(std::move(o));
    return *this;
  }

  // Marks a registered field with an editor attribute.
  TypeInfo& attribute(std::string_view fieldName, std::shared_ptr<const FieldAttribute> mark) {
    for (auto& f : desc_->fields_)
      if (f.name == fieldName) {
        f.attributes.push_back(std::move(mark));
        return *this;
      }
    throw std::logic_error("attribute for an unregistered field: " + std::string(fieldName));
  }

  // A static member that lives for the whole process: "Class.FIELD".
  template <class M>
  TypeInfo& global(std::string name, M* variable) {
    using Codec = FieldCodec<M>;
    GlobalDesc g;
    g.name = desc_->name_ + "." + name;
    g.get = [variable] { return Codec::write(*variable); };
    g.set = [variable](const Value& v, std::string& why) {
      NoReferences none;
      M tmp{};
      if (!Codec::read(v, tmp, none, why)) return false;
      *variable = tmp;
      return true;
    };
    registerGlobal(std::move(g));
    return *this;
  }

  // Takes over the fields and operations of a registered base type.
  template <class B>
    requires std::is_base_of_v<B, T>
  TypeInfo& base() {
    TypeInfo<B> sub(*desc_);
    B::describe(sub);
    desc_->ancestors_.push_back(&typeid(B));
    return *this;
  }

 private:
  template <class R, class C, class... Args, size_t... I>
  static Value invoke(C& self, R (C::*fn)(Args...), const std::vector<Value>& args, RefResolver& r,
                      std::index_sequence<I...>) {
    std::tuple<std::decay_t<Args>...> converted;
    (convertArg<std::decay_t<Args>>(args[I], std::get<I>(converted), r, I), ...);
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(converted)...);
      return {};
    } else {
      return FieldCodec<std::decay_t<R>>::write((self.*fn)(std::get<I>(converted)...));
    }
  }
  template <class A>
  static void convertArg(const Value& v, A& out, RefResolver& r, size_t index) {
    std::string why;
    if (!FieldCodec<A>::read(v, out, r, why))
      throw BadArgument("argument " + std::to_string(index + 1) + ": " + why);
  }
  template <class M>
  static void labelRefs(M& v, const char* label);

  TypeDesc* desc_;
};

// The phases a script type has its own code for: its onFrame, say, is
// Script's unless the type or a base between overrides it.
template <class T>
constexpr uint8_t phasesOf() {
  if constexpr (!std::is_base_of_v<Script, T>) {
    return 0;
  } else {
    using Phase = void (Script::*)();
    auto own = [](auto member, ScriptPhase p) {
      return std::is_same_v<decltype(member), Phase> ? 0 : 1 << unsigned(p);
    };
    return uint8_t(own(&T::onFrame, ScriptPhase::Frame) | own(&T::onPhysicsStep, ScriptPhase::PhysicsStep) |
                   own(&T::onLateFrame, ScriptPhase::LateFrame) | own(&T::onGui, ScriptPhase::Gui));
  }
}

// Registers T under `name` (called through SEA_REGISTER).
template <class T>
const TypeDesc& registerType(const char* name) {
  auto d = std::make_unique<TypeDesc>();
  d->name_ = name;
  d->cppType_ = &typeid(T);
  d->isScript_ = std::is_base_of_v<Script, T>;
  d->phases_ = phasesOf<T>();
  d->ancestors_.push_back(&typeid(T));
  d->factory_ = [] { return std::unique_ptr<Component>(new T()); };
  TypeInfo<T> info(*d);
  T::describe(info);
  const TypeDesc& registered = registerTypeDesc(std::move(d));
  TypeSlot<T>::desc = &registered;
  return registered;
}

#define SEA_REGISTER(T) \
  [[maybe_unused]] static const ::sea::TypeDesc& sea_registered_##T = ::sea::registerType<T>(#T)

template <class T>
T& SceneObject::addComponent() {
  return static_cast<T&>(addComponent(typeOf<T>()));
}

}  // namespace sea

#include "platform/field_codecs.h"
