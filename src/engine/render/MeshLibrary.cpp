// Names of the engine's meshes and the functions that build them.
#include "engine/render/MeshLibrary.h"

#include <functional>
#include <utility>

#include "engine/render/Primitives.h"
#include "engine/render/ProceduralModels.h"
#include "engine/render/SwimmerModels.h"

namespace sea {

namespace {
using Maker = std::function<MeshPtr()>;

// Table of the known names and their builders, made on the first call and kept for the life of the
// program. A new model becomes available by adding a row; row order is also the order of names()
// and of the list in the error text. Lambdas wrap the builders that take a variant, so that each
// row can be called without arguments.
const std::vector<std::pair<std::string, Maker>>& makers() {
  static const std::vector<std::pair<std::string, Maker>> all = {
      {"primitive:box", makeBox},
      {"primitive:sphere", makeSphere},
      {"primitive:capsule", makeCapsule},
      {"primitive:cylinder", makeCylinder},
      {"primitive:plane", makePlane},
      {"primitive:quad", makeQuad},
      {"procedural:boat1", [] { return makeBoat(1); }},
      {"procedural:boat2", [] { return makeBoat(2); }},
      {"procedural:boat3", [] { return makeBoat(3); }},
      {"procedural:boat4", [] { return makeBoat(4); }},
      {"procedural:shark", makeShark},
      {"procedural:humanoid", makeHumanoid},
      {"procedural:island", makeIsland},
      {"procedural:bow", [] { return makeWeapon(WeaponModel::Bow); }},
      {"procedural:rifle", [] { return makeWeapon(WeaponModel::Rifle); }},
      {"procedural:shotgun", [] { return makeWeapon(WeaponModel::Shotgun); }},
      {"procedural:huntingRifle", [] { return makeWeapon(WeaponModel::HuntingRifle); }},
      {"procedural:woodenSpear", [] { return makeWeapon(WeaponModel::WoodenSpear); }},
      {"procedural:ironSpear", [] { return makeWeapon(WeaponModel::IronSpear); }},
      {"procedural:revolver", [] { return makeWeapon(WeaponModel::Revolver); }},
      {"procedural:swimmer", makeSwimmer},
      {"procedural:swimmerClothes", makeSwimmerClothes},
      {"procedural:sword", makeSword},
  };
  return all;
}
}  // namespace

// Tries the meshes already built before the table, so a name is built once per library. Callers
// share one object: a change made through one pointer shows for the others.
MeshPtr MeshLibrary::find(std::string_view name, std::string& why) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  for (const auto& [known, make] : makers())
    if (known == name) {
      MeshPtr mesh = make();
      // Replaces the builder's own name, such as "box", with the look-up name "primitive:box".
      mesh->name = known;
      built_.emplace(known, mesh);
      return mesh;
    }
  why = "unknown mesh '" + std::string(name) + "' (known:";
  for (const auto& [known, _] : makers()) why += " " + known;
  why += ")";
  return nullptr;
}

// Reads the table alone, so listing the names builds no mesh.
std::vector<std::string> MeshLibrary::names() {
  std::vector<std::string> out;
  for (const auto& [known, _] : makers()) out.push_back(known);
  return out;
}

}  // namespace sea
