/*
 * Takes reach and falloff from the body's closest point, but the push direction from its centre.
 */
#include "platform/physics/explosion_force.h"

namespace platform::physics_detail {

std::optional<glm::vec3> ExplosionPush(float force, const glm::vec3& centre, float radius,
                                       float upwardsModifier, const glm::vec3& bodyCentre,
                                       const glm::vec3& bodyClosestPoint) {
    float falloff = 1.0f;
    if (radius > 0.0f) {
        const float distance = glm::length(bodyClosestPoint - centre);
        if (distance > radius) return std::nullopt;
        // With force 100, radius 10 and a distance of 4 the push has length 60; exactly at the
        // radius it is a zero vector, not nothing.
        falloff = 1.0f - distance / radius;
    }
    const glm::vec3 origin = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = bodyCentre - origin;
    const float length = glm::length(direction);
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    return direction * (force * falloff);
}

}  // namespace platform::physics_detail
