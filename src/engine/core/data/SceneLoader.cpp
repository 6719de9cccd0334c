// Reading, checking and creating scene files.
#include "engine/core/data/SceneLoader.h"

#include "engine/core/data/DataReader.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/scene/World.h"
#include "platform/field_codecs.h"
#include "platform/reflect.h"

namespace sea {

namespace {

// The largest scene file read (the gameplay scene is about half a megabyte).
constexpr size_t kMaxSceneBytes = 64 << 20;

struct Refused {
  std::string pointer;
  std::string reason;
};

// Resolves paths against the blueprint's tree.
int resolveIndex(const SceneBlueprint& bp, int from, const std::string& path, std::string& why) {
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
  if (!rest.empty() && rest.front() == '/') {
    atTop = true;
    rest.remove_prefix(1);
  }
  if (rest.empty() && atTop) {
    why = "path '/' names no object";
    return -1;
  }
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (atTop || bp.objects[size_t(at)].parent < 0) {
        why = "path '" + path + "' goes above the scene's roots";
        return -1;
      }
      at = bp.objects[size_t(at)].parent;
      continue;
    }
    const std::vector<int>& among = atTop ? bp.roots : bp.objects[size_t(at)].children;
    int next = -1;
    if (!childNamed(among, step, next)) return -1;
    at = next;
    atTop = false;
  }
  return at;
}

bool hasComponent(const ObjectBlueprint& o, const std::type_info& want) {
  for (const auto& c : o.components)
    if (c.type->derivesFrom(want)) return true;
  return false;
}

// References while checking: paths must resolve, no object to point at yet.
class CheckResolver : public RefResolver {
 public:
  CheckResolver(const SceneBlueprint& bp, int self) : bp_(bp), self_(self) {}
  bool resolve(const std::string& path, const std::type_info* want, SceneObject*& out, std::string& why) override {
    out = nullptr;
    int i = resolveIndex(bp_, self_, path, why);
    if (i < 0) return false;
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
  CreateResolver(const SceneBlueprint& bp, const std::vector<SceneObject*>& made, int self)
      : bp_(bp), made_(made), self_(self) {}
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

template <class T>
void readOptional(const Value& obj, const char* key, T& out, const std::string& pointer) {
  const Value* v = obj.find(key);
  if (!v) return;
  NoReferences none;
  std::string why;
  if (!FieldCodec<T>::read(*v, out, none, why)) throw Refused{pointer + "/" + key, why};
}

void readObject(const Value& v, const std::string& pointer, int parent, SceneBlueprint& bp) {
  if (!v.isObject()) throw Refused{pointer, std::string("expected an object, got ") + Value::kindName(v.kind())};
  static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
  for (const auto& [key, _] : v.asObject()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) throw Refused{pointer + "/" + escapePointer(key), "unknown member '" + key + "'"};
  }
  const Value* name = v.find("name");
  if (!name || !name->isString() || name->asString().empty())
    throw Refused{pointer + "/name", "every object needs a name (non-empty text)"};
  int index = int(bp.objects.size());
  bp.objects.emplace_back();
  {
    ObjectBlueprint& o = bp.objects.back();
    o.name = name->asString();
    o.parent = parent;
    readOptional(v, "tag", o.tag, pointer);
    readOptional(v, "layer", o.layer, pointer);
    readOptional(v, "active", o.active, pointer);
    readOptional(v, "position", o.position, pointer);
    readOptional(v, "rotation", o.rotation, pointer);
    readOptional(v, "scale", o.scale, pointer);
    if (o.layer < 0 || o.layer > 31) throw Refused{pointer + "/layer", "layer must be 0 … 31"};
  }
  if (parent >= 0) bp.objects[size_t(parent)].children.push_back(index);
  else bp.roots.push_back(index);

  if (const Value* comps = v.find("components")) {
    if (!comps->isList()) throw Refused{pointer + "/components", "expected a list"};
    for (size_t i = 0; i < comps->asList().size(); ++i) {
      const Value& c = comps->asList()[i];
      std::string cp = pointer + "/components/" + std::to_string(i);
      if (!c.isObject()) throw Refused{cp, "expected an object"};
      const Value* type = c.find("type");
      if (!type || !type->isString()) throw Refused{cp + "/type", "every component needs a type"};
      const TypeDesc* desc = findType(type->asString());
      if (!desc) throw Refused{cp + "/type", "unknown component type '" + type->asString() + "'"};
      ComponentBlueprint cb;
      cb.type = desc;
      for (const auto& [key, _] : c.asObject())
        if (key != "type" && key != "enabled" && key != "fields")
          throw Refused{cp + "/" + escapePointer(key), "unknown member '" + key + "'"};
      readOptional(c, "enabled", cb.enabled, cp);
      if (const Value* fields = c.find("fields")) {
        if (!fields->isObject()) throw Refused{cp + "/fields", "expected an object"};
        for (const auto& [key, fv] : fields->asObject()) {
          const FieldDesc* f = desc->field(key);
          if (!f) throw Refused{cp + "/fields/" + escapePointer(key), desc->name() + " has no field '" + key + "'"};
          cb.fields.emplace_back(f, fv);
        }
      }
      bp.objects[size_t(index)].components.push_back(std::move(cb));
    }
  }
  if (const Value* children = v.find("children")) {
    if (!children->isList()) throw Refused{pointer + "/children", "expected a list"};
    for (size_t i = 0; i < children->asList().size(); ++i)
      readObject(children->asList()[i], pointer + "/children/" + std::to_string(i), index, bp);
  }
}

// JSON pointers of every object, in blueprint order (kept beside, for messages).
void pointersOf(const Value& list, const std::string& prefix, std::vector<std::string>& out) {
  for (size_t i = 0; i < list.asList().size(); ++i) {
    std::string p = prefix + "/" + std::to_string(i);
    out.push_back(p);
    if (const Value* ch = list.asList()[i].find("children")) pointersOf(*ch, p + "/children", out);
  }
}

void checkFields(const SceneBlueprint& bp, const std::vector<std::string>& pointers) {
  for (size_t oi = 0; oi < bp.objects.size(); ++oi) {
    const ObjectBlueprint& o = bp.objects[oi];
    CheckResolver resolver(bp, int(oi));
    for (size_t ci = 0; ci < o.components.size(); ++ci)
      for (const auto& [field, value] : o.components[ci].fields) {
        std::string why;
        if (!field->check(value, resolver, why))
          throw Refused{pointers[oi] + "/components/" + std::to_string(ci) + "/fields/" + escapePointer(field->name), why};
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
    const Value* objects = root.find("objects");
    if (!objects || !objects->isList()) throw Refused{"/objects", "a scene needs an 'objects' list"};
    for (size_t i = 0; i < objects->asList().size(); ++i)
      readObject(objects->asList()[i], "/objects/" + std::to_string(i), -1, bp);
    std::vector<std::string> pointers;
    pointersOf(*objects, "/objects", pointers);
    checkFields(bp, pointers);
  } catch (const Refused& r) {
    error = fileLabel + ": " + (r.pointer.empty() ? "/" : r.pointer) + ": " + r.reason;
    return false;
  }
  out = std::move(bp);
  return true;
}

bool loadSceneFile(const std::filesystem::path& file, SceneBlueprint& out, std::string& error) {
  std::string text;
  return readSceneText(file, text, error) && parseScene(text, file.string(), out, error);
}

std::vector<SceneObject*> instantiate(const SceneBlueprint& bp, World& world) {
  std::vector<SceneObject*> made(bp.objects.size(), nullptr);
  std::vector<std::vector<Component*>> components(bp.objects.size());
  // Objects are built inactive so that no lifecycle call sees a half-made scene.
  for (size_t i = 0; i < bp.objects.size(); ++i) {
    const ObjectBlueprint& o = bp.objects[i];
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
      components[i].push_back(&attached);
    }
  }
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
