#pragma once
// Physics: scene queries for game code, answered by the current runtime's PhysicsSystem.
// Without a physics system every query hits nothing.

#include <limits>

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached rigidbody, if any
    Transform* transform = nullptr;  // of the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

struct Physics {
    // Nearest collider along the ray from `origin` within `maxDistance` whose body's layer
    // is in `layerMask` (triggers only with TriggerQuery::Collide). `direction` need not be
    // unit length; a zero one hits nothing. Poses are those of the last physics step, or
    // where a collider was placed when it joined since.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Ignore);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Ignore);
};

}  // namespace platform
