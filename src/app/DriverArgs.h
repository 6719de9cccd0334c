// Reading the arguments of driver commands: numbers, JSON values, objects
// by absolute path, script types and the components that carry them, and
// references resolved in the live world. Each reader throws CommandError
// naming the argument it could not use.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "app/DriverCommand.h"
#include "engine/core/scene/LiveResolver.h"
#include "platform/reflect.h"

namespace sea {

class World;

int64_t wholeNumberArg(const std::string& word, const char* what);
double numberArg(const std::string& word, const char* what);
// A number that a float holds (the game's positions and input values are floats).
float floatArg(const std::string& word, const char* what);
// The most frames one `step` or `run` may run.
inline constexpr int64_t kMostFramesACommand = 1'000'000'000;
// The word as JSON when it reads as JSON (numbers, true, false, null,
// "quoted text", lists, objects), else as plain text.
Value valueArg(const std::string& word);

// The object at an absolute path ("/Canvas/bg/Panel").
SceneObject& objectAt(World& world, const std::string& path);
// A registered component type by name.
const TypeDesc& typeNamed(const std::string& name);
// The first component on `obj` of that type or a type derived from it; nullptr if none.
Component* componentOf(const SceneObject& obj, const TypeDesc& type);
// As componentOf, but a missing component is an error naming the path.
Component& componentOn(const SceneObject& obj, const std::string& path, const TypeDesc& type);

}  // namespace sea
