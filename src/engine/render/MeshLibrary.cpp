// Names of the engine's meshes and the functions that build them.
#include "engine/render/MeshLibrary.h"

#include <functional>
#include <utility>

#include "engine/core/shell/Log.h"
#include "engine/render/Primitives.h"
#include "engine/render/models/ModelBuilder.h"
#include "engine/render/models/ModelFile.h"

namespace sea {

namespace {
using Maker = Meshes::Maker;
constexpr std::string_view kProcedural = "procedural:";

// Every maker by its mesh's name: the basic shapes, then the game's models
// in the order they were added.
std::vector<std::pair<std::string, Maker>>& makers() {
  // A static inside the function is built on the first call, so add() works even when called while
  // other files' globals are still being initialised.
  static std::vector<std::pair<std::string, Maker>> all = {
      {"primitive:box", makeBox},         {"primitive:sphere", makeSphere}, {"primitive:capsule", makeCapsule},
      {"primitive:cylinder", makeCylinder}, {"primitive:plane", makePlane},   {"primitive:quad", makeQuad},
  };
  return all;
}
}  // namespace

// The prefix is added here, so add("boat1", ...) registers "procedural:boat1" and cannot replace a
// basic shape. A name already taken keeps its first maker and gives false.
bool MeshLibrary::add(std::string_view name, Maker maker) {
  std::string full = "procedural:" + std::string(name);
  for (const auto& [known, _] : makers())
    if (known == full) return false;
  makers().emplace_back(std::move(full), maker);
  return true;
}

// Looks at the meshes already built, then the makers in code, then the described models. A maker
// therefore hides a described model of the same name, and the model files are not read for it.
MeshPtr MeshLibrary::find(std::string_view name, std::string& why) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  for (const auto& [known, make] : makers())
    if (known == name) {
      MeshPtr mesh = make();
      // Makers give a short name such as "box"; the shared mesh carries the full name it is found
      // by.
      mesh->name = known;
      built_.emplace(known, mesh);
      return mesh;
    }
  if (name.substr(0, kProcedural.size()) == kProcedural) {
    MeshPtr mesh = described(std::string(name), name.substr(kProcedural.size()), why);
    // Only a success is kept. That includes the plain box of a refused model, so later look-ups of
    // that name share one box.
    if (mesh) built_.emplace(std::string(name), mesh);
    return mesh;
  }
  why = "unknown mesh '" + std::string(name) + "' (known:";
  for (const auto& [known, _] : makers()) why += " " + known;
  why += ", and procedural:NAME for each model of content/models/)";
  return nullptr;
}

const ModelBook& MeshLibrary::book() {
  // The models are read once, and the errors below are logged only on that pass; later calls
  // return here.
  if (book_) return *book_;
  book_ = readModelBook(contentDir_ / "models");
  for (const std::string& e : book_->fileErrors) log_.write(LogLevel::Error, "models: " + e);
  for (const auto& [model, reason] : book_->refused)
    log_.write(LogLevel::Error, "model procedural:" + model + ": " + reason + "; it shows as a plain box");
  return *book_;
}

// Tries the accepted models first, then the refused ones. The refused case leaves `why` alone,
// since to the caller it is a success.
MeshPtr MeshLibrary::described(const std::string& meshName, std::string_view model, std::string& why) {
  const ModelBook& b = book();
  if (b.models.find(model) != b.models.end()) return buildModel(b, std::string(model), meshName);
  if (b.refused.find(model) != b.refused.end()) {
    // A new box each time, not the shared "primitive:box", because it is renamed on the next line.
    MeshPtr box = makeBox();
    box->name = meshName;
    return box;
  }
  why = "unknown mesh '" + meshName + "' (known:";
  for (const auto& [known, _] : makers()) why += " " + known;
  // Refused models are left out of the list, though asking for one still gives a box.
  for (const auto& [known, _] : b.models) why += " procedural:" + known;
  why += ")";
  return nullptr;
}

// Reads the model files if no look-up has done so yet, so a first call can write to the log.
// Nothing is built here.
std::vector<std::string> MeshLibrary::names() {
  std::vector<std::string> out;
  for (const auto& [known, _] : makers()) out.push_back(known);
  for (const auto& [model, _] : book().models) out.push_back(std::string(kProcedural) + model);
  return out;
}

}  // namespace sea
