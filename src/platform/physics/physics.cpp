/*
 * Forwards static raycasts to the current physics system and turns its optional result into a bool
 * and an out parameter.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"

namespace platform {

// On a miss `hit` is left untouched, so callers must check the result before reading it.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, TriggerQuery triggers) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return false;
    auto found = system->Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!found) return false;
    hit = *found;
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      LayerMask layerMask, TriggerQuery triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

}  // namespace platform
