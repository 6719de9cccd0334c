// Bullet shapes for the game's colliders, with the object's scale applied.
#pragma once

#include <string>

#include "engine/physics/PhysicsEntries.h"

namespace sea {

// Builds the shape of `s` at `scale` (centred on the shape's own centre) into
// `store`; `asConvex` turns a triangle mesh into its hull. Returns nullptr and
// says why in `error` when the description cannot make a shape.
btCollisionShape* buildShape(const ColliderShape& s, Vec3 scale, bool asConvex, ShapeStore& store, std::string& error);

// The shape's centre in the object's frame, scaled.
Vec3 scaledCenter(const ColliderShape& s, Vec3 scale);

}  // namespace sea
