#pragma once
// Exact overlap and sweep tests for the simple shape pairs that trigger checks meet most
// (sphere with sphere, sphere with box), answered without the physics library's general
// convex solver. Box with box is not handled here (the caller falls back to the library).

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/contact_tracker.h"

namespace platform::physics_detail {

struct SimpleShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // boxes only
    glm::vec3 halfExtents{0.0f};                 // boxes only
    float radius = 0.0f;                         // spheres only
};

// The point of a box (its centre, rotation and half extents) nearest to `point`; `point`
// itself when it lies inside.
glm::vec3 ClosestPointOnBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& halfExtents,
                            const glm::vec3& point);

// True when `a` and `b` are no further apart than `tolerance` (overlapping counts); `sample`
// then holds the point on b's surface and the normal from b towards a. Both boxes: false.
bool SimpleShapesTouch(const SimpleShape& a, const SimpleShape& b, float tolerance, ContactSample& sample);

// Where a sphere of `radius` moving in a straight line from `from` to `to` first touches
// `target` (a sphere or a box): the share of the way (0 when it touches at the start), the
// point on the target and the normal from the target towards the sphere there. Nothing when
// it never comes within touching distance.
struct SweptHit {
    float fraction = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};
std::optional<SweptHit> SweptSphereHit(const glm::vec3& from, const glm::vec3& to, float radius,
                                       const SimpleShape& target);

}  // namespace platform::physics_detail
