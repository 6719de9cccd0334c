// Reading, checking and creating scene files.
#include "engine/core/data/SceneLoader.h"

#include <algorithm>
#include <charconv>

#include "engine/core/data/DataReader.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/scene/World.h"
#include "platform/field_codecs.h"
#include "platform/reflect.h"

namespace sea {

namespace {

// The largest scene file read (the gameplay scene is about half a megabyte).
constexpr size_t kMaxSceneBytes = 64 << 20;

// Thrown from any depth of the reading and checking below and caught only in parseScene, which
// joins both parts into the error text. An empty pointer stands for the document itself and is
// printed as "/".
struct Refused {
  std::string pointer;
  std::string reason;
};

// Resolves paths against the blueprint's tree.
int resolveIndex(const SceneBlueprint& bp, int from, const std::string& path, std::string& why) {
  // Counts every match instead of stopping at the first, because two siblings of one name make the
  // path ambiguous and must be refused. `out` is written only when exactly one matches.
  auto childNamed = [&](const std::vector<int>& among, std::string_view name, int& out) {
    int found = -1, count = 0;
    for (int i : among)
      if (bp.objects[size_t(i)].name == name) {
        if (found < 0) found = i;
        ++count;
      }
    if (count == 0) {
      why = "path '" + path + "' leads nowhere: no '" + std::string(name) + "'";
      return false;
    }
    if (count > 1) {
      why = "path '" + path + "' is ambiguous: " + std::to_string(count) + " objects are named '" +
            std::string(name) + "'";
      return false;
    }
    out = found;
    return true;
  };
  std::string_view rest = path;
  int at = from;
  bool atTop = false;  // above the roots
  // A leading slash starts the search among the roots, whatever `from` is: "/Room/Lamp" means the
  // same from every object.
  if (!rest.empty() && rest.front() == '/') {
    atTop = true;
    rest.remove_prefix(1);
  }
  // Only a lone "/" is refused here. An empty path skips the loop below and answers `from`, the
  // object itself.
  if (rest.empty() && atTop) {
    why = "path '/' names no object";
    return -1;
  }
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    // Empty steps and "." stay where they are, so "./Room//Lamp" reads as "Room/Lamp".
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      // A root's parent is -1, which is no index into `objects`, so this test must come before the
      // step up.
      if (atTop || bp.objects[size_t(at)].parent < 0) {
        why = "path '" + path + "' goes above the scene's roots";
        return -1;
      }
      at = bp.objects[size_t(at)].parent;
      continue;
    }
    // Only direct children are searched, or the roots after a leading slash: "../Lamp" finds a
    // sibling, never a deeper Lamp.
    const std::vector<int>& among = atTop ? bp.roots : bp.objects[size_t(at)].children;
    int next = -1;
    if (!childNamed(among, step, next)) return -1;
    at = next;
    atTop = false;
  }
  return at;
}

// Asks derivesFrom instead of comparing types for equality, so a component of a derived type can
// satisfy a reference to its base.
bool hasComponent(const ObjectBlueprint& o, const std::type_info& want) {
  for (const auto& c : o.components)
    if (c.type->derivesFrom(want)) return true;
  return false;
}

// References while checking: paths must resolve, no object to point at yet.
class CheckResolver : public RefResolver {
 public:
  // Keeps a reference to the blueprint, which must outlive the resolver. `self` is the index of
  // the object that relative paths start from.
  CheckResolver(const SceneBlueprint& bp, int self) : bp_(bp), self_(self) {}
  bool resolve(const std::string& path, const std::type_info* want, SceneObject*& out, std::string& why) override {
    out = nullptr;
    int i = resolveIndex(bp_, self_, path, why);
    if (i < 0) return false;
    // A null `want` accepts any object the path reaches; otherwise one of its components must fit.
    if (want && !hasComponent(bp_.objects[size_t(i)], *want)) {
      why = "'" + path + "' has no component of the wanted type";
      return false;
    }
    return true;
  }

 private:
  const SceneBlueprint& bp_;
  int self_;
};

// References while creating: the same paths, mapped to the created objects.
class CreateResolver : public RefResolver {
 public:
  // `made` runs parallel to the blueprint's `objects`, so an index found in one is valid in the
  // other. It has to be filled completely before the first resolve, since a path may lead to a
  // later object.
  CreateResolver(const SceneBlueprint& bp, const std::vector<SceneObject*>& made, int self)
      : bp_(bp), made_(made), self_(self) {}
  // The wanted type is not tested again: CheckResolver has tested it for the same paths while the
  // scene was parsed.
  bool resolve(const std::string& path, const std::type_info*, SceneObject*& out, std::string& why) override {
    int i = resolveIndex(bp_, self_, path, why);
    if (i < 0) return false;
    out = made_[size_t(i)];
    return true;
  }

 private:
  const SceneBlueprint& bp_;
  const std::vector<SceneObject*>& made_;
  int self_;
};

// Goes one step down the JSON pointer kept in `at` ("/children/3"), and back
// up when it ends: the reader keeps one pointer for where it is, and only a
// refusal copies it.
class Step {
 public:
  // The old length is stored before anything is appended. With "/objects/2" in `at`, the member
  // "/children/" and index 3 give "/objects/2/children/3". to_chars writes no terminator, so its
  // end pointer bounds the append; 24 characters hold any 64-bit index, which has at most 20
  // digits.
  Step(std::string& at, std::string_view member, size_t index) : at_(at), size_(at.size()) {
    char digits[24];
    at_ += member;
    at_.append(digits, std::to_chars(digits, digits + sizeof digits, index).ptr);
  }
  // Also runs while a Refused unwinds the stack. The exception holds its own copy of the pointer
  // by then, so the cut does not shorten the message.
  ~Step() { at_.resize(size_); }
  // A copy would cut the shared string a second time, at the end of its own life.
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  std::string& at_;
  size_t size_;
};

// A member of an object, to be taken from it; nullptr when absent.
Value* member(Value& obj, std::string_view key) {
  // The caller must already know that `obj` is an object. The pointer is not const, so that values
  // can be moved out of the document, and it lasts only as long as the document's members stay in
  // place.
  for (auto& [k, v] : obj.asObject())
    if (k == key) return &v;
  return nullptr;
}

// An absent member (null `v`) leaves `out` at the default its blueprint declares, such as layer 0
// or the tag "Untagged". A value the codec rejects is refused under the member's own pointer.
template <class T>
void readMember(const Value* v, const char* key, T& out, const std::string& at) {
  NoReferences none;
  std::string why;
  if (v && !FieldCodec<T>::read(*v, out, none, why)) throw Refused{at + "/" + key, why};
}

// Reads the component at `at` into `o`; its field values are taken from the
// document.
void readComponent(Value& c, std::string& at, ObjectBlueprint& o) {
  if (!c.isObject()) throw Refused{at, "expected an object"};
  const Value* type = c.find("type");
  if (!type || !type->isString()) throw Refused{at + "/type", "every component needs a type"};
  const TypeDesc* desc = findType(type->asString());
  if (!desc) throw Refused{at + "/type", "unknown component type '" + type->asString() + "'"};
  ComponentBlueprint cb;
  cb.type = desc;
  // An unknown name is an error, so a misspelt "enable" is reported instead of silently leaving
  // the component enabled.
  for (const auto& [key, _] : c.asObject())
    if (key != "type" && key != "enabled" && key != "fields")
      throw Refused{at + "/" + escapePointer(key), "unknown member '" + key + "'"};
  readMember(c.find("enabled"), "enabled", cb.enabled, at);
  if (Value* fields = member(c, "fields")) {
    if (!fields->isObject()) throw Refused{at + "/fields", "expected an object"};
    cb.fields.reserve(fields->asObject().size());
    for (auto& [key, fv] : fields->asObject()) {
      // The blueprint keeps this pointer and not the name, so the type's field descriptions must
      // outlive the blueprint.
      const FieldDesc* f = desc->field(key);
      if (!f) throw Refused{at + "/fields/" + escapePointer(key), desc->name() + " has no field '" + key + "'"};
      // The value is moved out, so a component can be read from the document only once. It is not
      // checked yet: it may refer to an object further on in the file, which only checkFields can
      // resolve.
      cb.fields.emplace_back(f, std::move(fv));
    }
  }
  o.components.push_back(std::move(cb));
}

// The members an object may have, in the order they are read.
enum class ObjectMember { Name, Tag, Layer, Active, Position, Rotation, Scale, Components, Children, Count };
// Must list the names in the order of ObjectMember: a name's position here is its slot in
// readObject, and the enum's value is used to find the name again for messages. A new member needs
// an entry in both, before Count.
constexpr const char* kObjectMembers[] = {"name",     "tag",   "layer",      "active",  "position",
                                          "rotation", "scale", "components", "children"};

// Appends the object, then its components, then its children depth first. Roots A (with children B
// and C) and D therefore get the indices 0, 1, 2 and 3, and a parent always has a smaller index
// than its children. The recursion is bounded by the nesting limit of parseJson.
void readObject(Value& v, std::string& at, int parent, SceneBlueprint& bp) {
  if (!v.isObject()) throw Refused{at, std::string("expected an object, got ") + Value::kindName(v.kind())};
  // A slot left null means that the file does not give this member.
  Value* members[size_t(ObjectMember::Count)] = {};
  for (auto& [key, value] : v.asObject()) {
    const std::string& name = key;  // a lambda may not take a structured binding (clang 14)
    const auto known = std::find_if(std::begin(kObjectMembers), std::end(kObjectMembers),
                                    [&](const char* k) { return name == k; });
    if (known == std::end(kObjectMembers))
      throw Refused{at + "/" + escapePointer(key), "unknown member '" + key + "'"};
    Value*& slot = members[size_t(known - std::begin(kObjectMembers))];
    if (!slot) slot = &value;
  }
  auto memberOf = [&](ObjectMember m) { return members[size_t(m)]; };
  auto read = [&](ObjectMember m, auto& out) { readMember(memberOf(m), kObjectMembers[size_t(m)], out, at); };
  // Checked by hand because the name is required; readMember would let an absent one pass.
  const Value* name = memberOf(ObjectMember::Name);
  if (!name || !name->isString() || name->asString().empty())
    throw Refused{at + "/name", "every object needs a name (non-empty text)"};
  // The object is remembered by index, not by reference, because reading its children grows
  // `objects` and may move its elements.
  int index = int(bp.objects.size());
  bp.objects.emplace_back();
  {
    // This reference must not outlive the block, for the same reason: the recursion below can
    // leave it dangling.
    ObjectBlueprint& o = bp.objects.back();
    o.name = name->asString();
    o.parent = parent;
    read(ObjectMember::Tag, o.tag);
    read(ObjectMember::Layer, o.layer);
    read(ObjectMember::Active, o.active);
    read(ObjectMember::Position, o.position);
    read(ObjectMember::Rotation, o.rotation);
    read(ObjectMember::Scale, o.scale);
    if (o.layer < 0 || o.layer > 31) throw Refused{at + "/layer", "layer must be 0 … 31"};
  }
  // Indices are added in file order, without gaps, which is what lets pointerOf rebuild a JSON
  // pointer from them.
  if (parent >= 0) bp.objects[size_t(parent)].children.push_back(index);
  else bp.roots.push_back(index);

  if (Value* comps = memberOf(ObjectMember::Components)) {
    if (!comps->isList()) throw Refused{at + "/components", "expected a list"};
    bp.objects[size_t(index)].components.reserve(comps->asList().size());
    for (size_t i = 0; i < comps->asList().size(); ++i) {
      Step step(at, "/components/", i);
      // Reading a component adds no object, so the reference passed here stays valid during the
      // call.
      readComponent(comps->asList()[i], at, bp.objects[size_t(index)]);
    }
  }
  if (Value* children = memberOf(ObjectMember::Children)) {
    if (!children->isList()) throw Refused{at + "/children", "expected a list"};
    for (size_t i = 0; i < children->asList().size(); ++i) {
      Step step(at, "/children/", i);
      readObject(children->asList()[i], at, index, bp);
    }
  }
}

// The JSON pointer of object `i`, as the file has it.
std::string pointerOf(const SceneBlueprint& bp, int i) {
  // Rebuilt from the tree, since the blueprint stores no pointers: the place among the siblings is
  // the place in the file's list. The second child of the first root gives
  // "/objects/0/children/1". The linear search costs nothing in a sound scene, as only a refusal
  // asks for it.
  const ObjectBlueprint& o = bp.objects[size_t(i)];
  const std::vector<int>& among = o.parent < 0 ? bp.roots : bp.objects[size_t(o.parent)].children;
  const auto place = size_t(std::find(among.begin(), among.end(), i) - among.begin());
  return (o.parent < 0 ? std::string("/objects") : pointerOf(bp, o.parent) + "/children") + "/" +
         std::to_string(place);
}

// Runs once the whole tree is read, so that a field of the first object may refer to the last one.
// Nothing is created or set here.
void checkFields(const SceneBlueprint& bp) {
  for (size_t oi = 0; oi < bp.objects.size(); ++oi) {
    const ObjectBlueprint& o = bp.objects[oi];
    CheckResolver resolver(bp, int(oi));
    for (size_t ci = 0; ci < o.components.size(); ++ci)
      for (const auto& [field, value] : o.components[ci].fields) {
        std::string why;
        if (!field->check(value, resolver, why))
          throw Refused{pointerOf(bp, int(oi)) + "/components/" + std::to_string(ci) + "/fields/" +
                            escapePointer(field->name),
                        why};
      }
  }
}

}  // namespace

bool readSceneText(const std::filesystem::path& file, std::string& text, std::string& error) {
  return readTextFile(file, kMaxSceneBytes, text, error);
}

bool parseScene(const std::string& text, const std::string& fileLabel, SceneBlueprint& out, std::string& error) {
  Value root;
  if (std::string why; !parseJson(text, root, why)) {
    error = fileLabel + ": not valid JSON: " + why;
    return false;
  }
  // Filled apart from `out` and moved there only after the last check, so a refused scene leaves
  // `out` untouched.
  SceneBlueprint bp;
  bp.file = fileLabel;
  try {
    if (!root.isObject()) throw Refused{"", "a scene is a JSON object"};
    // Besides its objects a scene may name the script that wrote it.
    for (const auto& [key, value] : root.asObject()) {
      if (key == "generatedBy" && !value.isString())
        throw Refused{"/generatedBy", std::string("expected text, got ") + Value::kindName(value.kind())};
      if (key != "objects" && key != "generatedBy") throw Refused{"/" + escapePointer(key), "unknown member '" + key + "'"};
    }
    // Not const, because readComponent moves field values out of `root`, which is discarded at the
    // end of this call.
    Value* objects = member(root, "objects");
    if (!objects || !objects->isList()) throw Refused{"/objects", "a scene needs an 'objects' list"};
    std::string at;
    for (size_t i = 0; i < objects->asList().size(); ++i) {
      Step step(at, "/objects/", i);
      readObject(objects->asList()[i], at, -1, bp);
    }
    checkFields(bp);
  } catch (const Refused& r) {
    error = fileLabel + ": " + (r.pointer.empty() ? "/" : r.pointer) + ": " + r.reason;
    return false;
  }
  out = std::move(bp);
  return true;
}

bool loadSceneFile(const std::filesystem::path& file, SceneBlueprint& out, std::string& error) {
  std::string text;
  // The && stops after a failed read, so `error` keeps the read's reason.
  return readSceneText(file, text, error) && parseScene(text, file.string(), out, error);
}

// Works in three passes: create every object with its components, set the fields, then activate.
// The blueprint must have passed parseScene, and it is not changed, so it can be instantiated
// again.
std::vector<SceneObject*> instantiate(const SceneBlueprint& bp, World& world) {
  std::vector<SceneObject*> made(bp.objects.size(), nullptr);
  std::vector<std::vector<Component*>> components(bp.objects.size());
  // Objects are built inactive so that no lifecycle call sees a half-made scene.
  for (size_t i = 0; i < bp.objects.size(); ++i) {
    const ObjectBlueprint& o = bp.objects[i];
    // The parent's entry in `made` is already filled, because parents stand before their children
    // in `objects`.
    SceneObject& obj = world.create(o.name, o.parent >= 0 ? made[size_t(o.parent)] : nullptr, o.active);
    made[i] = &obj;
    obj.setTag(o.tag);
    obj.setLayer(o.layer);
    obj.transform().setLocalPosition(o.position);
    obj.transform().setLocalRotation(o.rotation);
    obj.transform().setLocalScale(o.scale);
    for (const ComponentBlueprint& cb : o.components) {
      Component& attached = world.attach(obj, cb.type->create(), *cb.type);
      if (!cb.enabled) attached.setEnabled(false);
      // Kept in blueprint order, so that the pass below finds the component of a blueprint by the
      // same two indices.
      components[i].push_back(&attached);
    }
  }
  // A separate pass, because a reference may point to an object created after the one that holds
  // it.
  for (size_t i = 0; i < bp.objects.size(); ++i) {
    CreateResolver resolver(bp, made, int(i));
    for (size_t ci = 0; ci < bp.objects[i].components.size(); ++ci)
      for (const auto& [field, value] : bp.objects[i].components[ci].fields) {
        std::string why;
        field->set(*components[i][ci], value, resolver, why);
      }
  }
  world.activateAll(made);
  std::vector<SceneObject*> roots;
  for (int r : bp.roots) roots.push_back(made[size_t(r)]);
  return roots;
}

}  // namespace sea
