#pragma once
// Building the physics library's collision shapes from collider descriptions. Internal to
// the physics module.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace platform::physics_detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> meshStorage;  // owned triangles of a mesh shape
    bool convex = true;
    float smallestHalfExtent = 0.0f;  // of the scaled shape, world units
};

// Scaled shape of `desc`. Throws std::invalid_argument naming the fault for a size that
// is not positive and finite, a missing or malformed mesh, or a non-finite scale.
// A capsule shorter than its two caps becomes a sphere of the capsule's radius; scale
// components are taken by magnitude and kept at least 1e-4 so no shape collapses.
BuiltShape BuildShape(const ColliderDesc& desc);

}  // namespace platform::physics_detail
