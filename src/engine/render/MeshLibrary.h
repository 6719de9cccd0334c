// The shared meshes of one engine by name ("primitive:box",
// "procedural:boat1"), each built on first use and kept.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mesh.h"

namespace sea {

class MeshLibrary {
 public:
  // The shared mesh, or nullptr with the reason for a name it does not know.
  MeshPtr find(std::string_view name, std::string& why);
  static std::vector<std::string> names();
  // A maker for "procedural:NAME" (see Meshes::add).
  static bool add(std::string_view name, Meshes::Maker maker);

 private:
  std::map<std::string, MeshPtr, std::less<>> built_;
};

}  // namespace sea
