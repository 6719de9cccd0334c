// The shared meshes of one engine by name ("primitive:box",
// "procedural:boat1"), each built on first use and kept. A
// "procedural:NAME" is a maker added in code (Meshes::add), else the model
// NAME described in content/models/*.json (docs/models.md), read on the
// first such name. A described model that is refused is logged once, with
// the file and the place in it, and shows as a plain box.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/models/ModelDescription.h"
#include "platform/mesh.h"

namespace sea {

class Log;

class MeshLibrary {
 public:
  MeshLibrary(std::filesystem::path contentDir, Log& log) : contentDir_(std::move(contentDir)), log_(log) {}

  // The shared mesh, or nullptr with the reason for a name it does not know.
  MeshPtr find(std::string_view name, std::string& why);
  // The basic shapes, the makers added in code and the described models.
  std::vector<std::string> names();
  // A maker for "procedural:NAME" (see Meshes::add).
  static bool add(std::string_view name, Meshes::Maker maker);

 private:
  const ModelBook& book();
  // The described model of that mesh name, a box for a refused one, or nullptr with the reason.
  MeshPtr described(const std::string& meshName, std::string_view model, std::string& why);

  std::filesystem::path contentDir_;
  Log& log_;
  std::optional<ModelBook> book_;
  std::map<std::string, MeshPtr, std::less<>> built_;
};

}  // namespace sea
