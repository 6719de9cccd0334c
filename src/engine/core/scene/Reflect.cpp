// The registry of component types and process-lifetime globals.
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/reflect.h"

namespace sea {

namespace {
// Keeps the component types and globals by name for the whole run, and answers lookups with
// pointers into its maps, or null when the name is unknown. Types get a second, hashed index that
// has to be filled together with the first. A type name may be registered once; a global may be
// replaced.
struct Registry {
  std::map<std::string, std::unique_ptr<TypeDesc>, std::less<>> types;
  std::unordered_map<std::string_view, const TypeDesc*> byName;  // the same, found without ordered compares
  std::map<std::string, GlobalDesc, std::less<>> globals;
};
Registry& registry() {
  // Built on the first call, so code that registers during static initialization finds it ready in
  // whatever order the source files start.
  static Registry r;
  return r;
}
}  // namespace

bool TypeDesc::derivesFrom(const std::type_info& t) const {
  return std::any_of(ancestors_.begin(), ancestors_.end(), [&](const std::type_info* a) { return *a == t; });
}

const FieldDesc* TypeDesc::field(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const OpDesc* TypeDesc::op(std::string_view name, int arity) const {
  // Searched from the back, so of several matches the one added last wins; a negative arity
  // accepts them all.
  for (auto it = ops_.rbegin(); it != ops_.rend(); ++it)
    if (it->name == name && (arity < 0 || size_t(arity) == it->arity)) return &*it;
  return nullptr;
}

const TypeDesc& registerTypeDesc(std::unique_ptr<TypeDesc> desc) {
  auto& types = registry().types;
  std::string name = desc->name();
  desc->index_ = uint32_t(types.size() + 1);
  auto [it, inserted] = types.emplace(name, std::move(desc));
  if (!inserted) throw std::logic_error("component type registered twice: " + name);
  // The key is a view of the map's own string, which stays put because std::map nodes do not move.
  registry().byName.emplace(it->first, it->second.get());
  return *it->second;
}

const TypeDesc* findType(std::string_view name) {
  auto& byName = registry().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> allTypes() {
  std::vector<const TypeDesc*> out;
  for (auto& [name, t] : registry().types) out.push_back(t.get());
  return out;
}

void registerGlobal(GlobalDesc g) {
  std::string name = g.name;
  registry().globals.insert_or_assign(std::move(name), std::move(g));
}

const GlobalDesc* findGlobal(std::string_view name) {
  auto& globals = registry().globals;
  auto it = globals.find(name);
  return it == globals.end() ? nullptr : &it->second;
}

std::vector<const GlobalDesc*> allGlobals() {
  std::vector<const GlobalDesc*> out;
  for (auto& [name, g] : registry().globals) out.push_back(&g);
  return out;
}

}  // namespace sea
