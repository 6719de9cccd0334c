// Scene files: reading a file into a checked blueprint (nothing is created
// unless the whole file is sound) and creating a blueprint's objects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/value.h"

namespace sea {

class TypeDesc;
struct FieldDesc;
class World;
class SceneObject;

struct ComponentBlueprint {
  const TypeDesc* type = nullptr;
  bool enabled = true;
  std::vector<std::pair<const FieldDesc*, Value>> fields;
};

struct ObjectBlueprint {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  int parent = -1;
  std::vector<int> children;
  std::vector<ComponentBlueprint> components;
};

struct SceneBlueprint {
  std::string file;                     // for messages
  std::vector<ObjectBlueprint> objects;  // parents before children
  std::vector<int> roots;
};

// Reads and checks. On failure `error` is "FILE: /json/pointer: reason".
bool readSceneText(const std::filesystem::path& file, std::string& text, std::string& error);
bool parseScene(const std::string& text, const std::string& fileLabel, SceneBlueprint& out, std::string& error);
bool loadSceneFile(const std::filesystem::path& file, SceneBlueprint& out, std::string& error);

// Creates the objects as roots of `world`: fields set, then onCreate /
// onEnable object by object. Answers the created roots.
std::vector<SceneObject*> instantiate(const SceneBlueprint& blueprint, World& world);

}  // namespace sea
