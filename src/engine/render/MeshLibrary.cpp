// Names of the engine's meshes and the functions that build them.
#include "engine/render/MeshLibrary.h"

#include <functional>
#include <utility>

#include "engine/render/Primitives.h"

namespace sea {

namespace {
using Maker = Meshes::Maker;

// Every maker by its mesh's name: the basic shapes, then the game's models
// in the order they were added.
std::vector<std::pair<std::string, Maker>>& makers() {
  static std::vector<std::pair<std::string, Maker>> all = {
      {"primitive:box", makeBox},         {"primitive:sphere", makeSphere}, {"primitive:capsule", makeCapsule},
      {"primitive:cylinder", makeCylinder}, {"primitive:plane", makePlane},   {"primitive:quad", makeQuad},
  };
  return all;
}
}  // namespace

bool MeshLibrary::add(std::string_view name, Maker maker) {
  std::string full = "procedural:" + std::string(name);
  for (const auto& [known, _] : makers())
    if (known == full) return false;
  makers().emplace_back(std::move(full), maker);
  return true;
}

MeshPtr MeshLibrary::find(std::string_view name, std::string& why) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  for (const auto& [known, make] : makers())
    if (known == name) {
      MeshPtr mesh = make();
      mesh->name = known;
      built_.emplace(known, mesh);
      return mesh;
    }
  why = "unknown mesh '" + std::string(name) + "' (known:";
  for (const auto& [known, _] : makers()) why += " " + known;
  why += ")";
  return nullptr;
}

std::vector<std::string> MeshLibrary::names() {
  std::vector<std::string> out;
  for (const auto& [known, _] : makers()) out.push_back(known);
  return out;
}

}  // namespace sea
