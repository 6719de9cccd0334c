// Reading the live scene through what the game's scripts register, by type
// and field name, as the driver does: the bot learns a level's objectives
// from the scene without knowing the scripts' classes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/reflect.h"

namespace sea {

class World;

// Components of the registered type `typeName` (or of types derived from
// it) on `root`'s subtree, inactive objects included; none when no such
// type is registered.
std::vector<Component*> componentsNamed(World& world, SceneObject* root, std::string_view typeName);
// The first one in the whole world, or nullptr.
Component* firstComponentNamed(World& world, std::string_view typeName);

// A registered field's value; null when there is no such field.
Value fieldValue(const Component& c, std::string_view field);
// The object a reference field (or a reference inside a list field, at
// `index`) points at, or nullptr.
SceneObject* referencedObject(World& world, const Component& c, std::string_view field, int index = -1);
// A process-lifetime global as a number; `absent` when there is none.
double globalNumber(std::string_view name, double absent);

}  // namespace sea
