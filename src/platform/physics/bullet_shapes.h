#pragma once
// Building the physics library's collision shapes from collider descriptions. Internal to
// the physics module.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace platform::physics_detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> meshStorage;  // owned triangles of a mesh shape
    bool convex = true;
    float smallestHalfExtent = 0.0f;  // of the scaled shape, world units
};

// Box shapes no longer in use, kept for their memory (see BuildShape).
using SpareBoxShapes = std::vector<std::unique_ptr<btCollisionShape>>;

// Scaled shape of `desc`. Throws std::invalid_argument naming the fault for a size that
// is not positive and finite, a missing or malformed mesh, or a non-finite scale.
// A capsule shorter than its two caps becomes a sphere of the capsule's radius; scale
// components are taken by magnitude and kept at least 1e-4 so no shape collapses.
// A box is built in the memory of one of `spareBoxes`, when given and not empty.
BuiltShape BuildShape(const ColliderDesc& desc, SpareBoxShapes* spareBoxes = nullptr);

// Keeps `built`'s shape in `spareBoxes` when it is a box and fewer than `limit` are kept
// (the shape must be out of every library object).
void KeepSpareBox(BuiltShape& built, SpareBoxShapes& spareBoxes, size_t limit);

}  // namespace platform::physics_detail
