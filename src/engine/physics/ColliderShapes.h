// Bullet shapes for the game's colliders, with the object's scale applied,
// and where each shape sits.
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

// Pose of `obj` (with `center` in its own space) in the unscaled frame of its
// ancestor `body`, from the local transforms between them, so that it stays
// bit for bit the same while the body moves.
Pose poseInBody(const SceneObject& obj, const SceneObject& body, Vec3 center);

// World pose of a collider that has its own collision object.
Pose soloPose(const Collider& c, const ColliderShape& shape, Vec3 objectScale);

}  // namespace sea
