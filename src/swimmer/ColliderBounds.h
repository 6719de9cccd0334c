// The world-space box around a collider, for the swimmer's water test.
#pragma once

#include "platform/bounds.h"
#include "platform/physics.h"

namespace sea {

// The axis-aligned world box that encloses the collider's shape as its
// object's transform places it.
Bounds colliderWorldBounds(const Collider& collider);

}  // namespace sea
