#pragma once
// Value types shared by spline paths and the components that sit on them.
//
// Vocabulary used throughout the spline module:
//   fraction            position along a path as a share of its length, 0 (start) .. 1 (end);
//                       paths are arc-length parametrised, so fraction 0.5 is half-way by length
//   distanceFromStart   world units measured along the path from its start
//   world position      a point in world space

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// One authored point of a path. `up` is the wanted up direction of the path's frame at
// this point (bank/roll); it is blended between points and kept perpendicular to the
// path's direction. A zero or non-finite up falls back to world up.
struct SplineControlPoint {
    glm::vec3 position{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// Travel direction along a path: Forward goes from fraction 0 towards 1.
enum class SplineDirection { Forward, Backward };

inline constexpr double DirectionSign(SplineDirection direction) {
    return direction == SplineDirection::Forward ? 1.0 : -1.0;
}

// The path's frame at one place. forward, up and right are unit vectors, mutually
// perpendicular, with right = cross(up, forward) (the engine's +X right, +Y up, +Z forward).
struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    double fraction = 0.0;
    float distanceFromStart = 0.0f;

    // Rotation whose +Z is `forward` and +Y is `up`.
    glm::quat rotation() const;
};

// Result of projecting a world point onto a path: the nearest point of the path.
struct SplineProjection {
    double fraction = 0.0;
    float distanceFromStart = 0.0f;
    glm::vec3 point{0.0f};         // world position of the nearest path point
    float distanceToQuery = 0.0f;  // world distance between the query point and `point`
};

}  // namespace platform
