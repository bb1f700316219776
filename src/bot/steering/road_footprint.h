#pragma once
// RoadFootprint: how far a collider reaches in a road's frame at one place: along the road's
// forward direction, to its right and along its up, from the frame's position (world units).

#include <glm/glm.hpp>

#include "platform/spline/spline_types.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

namespace Game {

struct RoadFootprint {
    glm::vec3 min{0.0f};  // x: side (right), y: height (up), z: along (forward)
    glm::vec3 max{0.0f};

    // Grows this footprint to cover `other` as well.
    void Merge(const RoadFootprint& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

// The footprint of `collider`'s shape as it stands now (boxes, spheres, capsules and meshes;
// scaled by its object's transform). Without a collider, `object`'s position with
// kPointHalfSize around it.
RoadFootprint FootprintOf(const platform::Collider* collider, const platform::Transform& object,
                          const platform::SplineSample& frame);

inline constexpr float kPointHalfSize = 0.5f;

}  // namespace Game
