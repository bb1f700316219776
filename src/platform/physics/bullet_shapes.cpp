/*
 * Turns a collider description into a library shape, with the scale baked into the shape's own
 * sizes or vertices. BuildShape first reduces the scale to floored magnitudes, then hands it to
 * the builder that matches the description's shape type. Each builder validates before it
 * allocates and throws on bad input, so a failed build leaves nothing behind. Box shapes can go
 * round in a loop: KeepSpareBox collects retired ones and a later box build reuses their memory.
 */
#include "platform/physics/bullet_shapes.h"
#include "platform/physics/finite.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/physics/bullet_math.h"

namespace platform::physics_detail {
namespace {

constexpr float kMinScale = 1e-4f;
// Upper bound of a box's margin. A fifth of the thinnest half extent applies instead when that is
// less: a half extent of 0.05 gives 0.01, and from 0.2 upwards the margin stays 0.04.
constexpr float kBoxMargin = 0.04f;


// Runs on the unscaled sizes. The scale has already been floored above zero, so it needs no check
// of its own here.
void RequirePositive(float value, const char* what) {
    if (!(std::isfinite(value) && value > 0.0f)) {
        throw std::invalid_argument(std::string("collider ") + what + " must be positive and finite, got " +
                                    std::to_string(value));
    }
}

// The finite test comes before the clamp, which could not be relied on to remove a NaN. A scale of
// (-2, 0, 1) comes out as (2, 0.0001, 1).
glm::vec3 MagnitudeScale(const glm::vec3& scale) {
    if (!Finite(scale)) throw std::invalid_argument("collider scale must be finite");
    return glm::max(glm::abs(scale), glm::vec3(kMinScale));
}

// A sphere cannot stretch, so the largest component counts: radius 0.5 under scale (1, 3, 2)
// becomes 1.5.
BuiltShape Sphere(const SphereShape& sphere, const glm::vec3& scale) {
    RequirePositive(sphere.radius, "sphere radius");
    const float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
    return BuiltShape{std::make_unique<btSphereShape>(radius), nullptr, true, radius};
}

BuiltShape Box(const BoxShape& box, const glm::vec3& scale, SpareBoxShapes* spareBoxes) {
    RequirePositive(box.size.x, "box size x");
    RequirePositive(box.size.y, "box size y");
    RequirePositive(box.size.z, "box size z");
    // The library's box takes half extents: a side of 2 under a scale of 3 gives 3.
    const glm::vec3 half = box.size * scale * 0.5f;
    const float smallest = std::min({half.x, half.y, half.z});
    std::unique_ptr<btCollisionShape> shape;
    if (spareBoxes && !spareBoxes->empty()) {
        // The downcast holds because KeepSpareBox admits nothing but boxes. Ownership is released
        // before the emptied pointer is popped, so the pop frees nothing.
        auto* reused = static_cast<btBoxShape*>(spareBoxes->back().release());
        spareBoxes->pop_back();
        // The old box is destroyed and a new one constructed in the same memory, so no state
        // carries over and nothing is allocated for the object.
        reused->~btBoxShape();
        shape.reset(new (reused) btBoxShape(ToBt(half)));
    } else {
        shape = std::make_unique<btBoxShape>(ToBt(half));
    }
    // The margin lies inside the box's extents: keep it well below the thinnest side.
    shape->setMargin(std::min(kBoxMargin, smallest * 0.2f));
    return BuiltShape{std::move(shape), nullptr, true, smallest};
}

BuiltShape Capsule(const CapsuleShape& capsule, const glm::vec3& scale) {
    RequirePositive(capsule.radius, "capsule radius");
    RequirePositive(capsule.height, "capsule height");
    const float radius = capsule.radius * std::max(scale.x, scale.z);
    const float height = capsule.height * scale.y;
    // The library's capsule takes the distance between its cap centres, not the full length.
    // Radius 0.5 and height 2 leave 1 between them; a scale of 2 on x alone makes the radius 1,
    // leaves 0, and so yields a sphere.
    const float between = height - 2.0f * radius;
    if (between <= 0.0f) return BuiltShape{std::make_unique<btSphereShape>(radius), nullptr, true, radius};
    return BuiltShape{std::make_unique<btCapsuleShape>(radius, between), nullptr, true, radius};
}

BuiltShape Mesh(const TriangleMeshShape& shape, const glm::vec3& scale) {
    const TriangleMesh* mesh = shape.mesh.get();
    if (!mesh) throw std::invalid_argument("mesh collider has no mesh");
    if (mesh->indices.empty() || mesh->indices.size() % 3 != 0) {
        throw std::invalid_argument("mesh collider needs whole triangles, got " +
                                    std::to_string(mesh->indices.size()) + " indices");
    }
    for (const glm::vec3& v : mesh->vertices) {
        if (!Finite(v)) throw std::invalid_argument("mesh collider has a non-finite vertex");
    }
    // 32-bit indices, so large meshes fit, and three-component vertices.
    auto storage = std::make_unique<btTriangleMesh>(true, false);
    const size_t vertexCount = mesh->vertices.size();
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            throw std::invalid_argument("mesh collider index out of range at triangle " +
                                        std::to_string(i / 3));
        }
        // The last argument turns off the search for duplicate vertices: each triangle stores its
        // own three corners.
        storage->addTriangle(ToBt(mesh->vertices[a] * scale), ToBt(mesh->vertices[b] * scale),
                             ToBt(mesh->vertices[c] * scale), false);
    }
    // The shape refers to the triangles in the storage rather than copying them, so both travel
    // together in BuiltShape and the storage has to live as long as the shape is used.
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(storage.get(), true, true);
    return BuiltShape{std::move(bvh), std::move(storage), false, 0.0f};
}

}  // namespace

// Once kept, the shape has moved out and `built.shape` is null. Otherwise `built` is untouched and
// still owns its shape.
void KeepSpareBox(BuiltShape& built, SpareBoxShapes& spareBoxes, size_t limit) {
    if (!built.shape || built.shape->getShapeType() != BOX_SHAPE_PROXYTYPE || spareBoxes.size() >= limit) return;
    spareBoxes.push_back(std::move(built.shape));
}

BuiltShape BuildShape(const ColliderDesc& desc, SpareBoxShapes* spareBoxes) {
    const glm::vec3 scale = MagnitudeScale(desc.scale);
    return std::visit(
        [&](const auto& shape) -> BuiltShape {
            using T = std::decay_t<decltype(shape)>;
            // Each instantiation compiles just the branch for its own type. A shape type added to
            // the variant needs a branch here, or its instantiation would end without returning a
            // value.
            if constexpr (std::is_same_v<T, SphereShape>) return Sphere(shape, scale);
            if constexpr (std::is_same_v<T, BoxShape>) return Box(shape, scale, spareBoxes);
            if constexpr (std::is_same_v<T, CapsuleShape>) return Capsule(shape, scale);
            if constexpr (std::is_same_v<T, TriangleMeshShape>) return Mesh(shape, scale);
        },
        desc.shape);
}

}  // namespace platform::physics_detail
