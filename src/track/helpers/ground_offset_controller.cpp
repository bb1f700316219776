/*
 * Drops objects onto the surface below them, singly or for a whole scene, by setting position and
 * rotation from the hit of a downward ray.
 */
#include "track/helpers/ground_offset_controller.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace Game {

bool GroundOffsetController::CheckAndSetGround() {
    platform::Transform& self = transform();
    // Starting high lets an object below the surface find it too: from y = -5 the ray starts at y
    // = 195.
    const glm::vec3 origin = self.position() + glm::vec3(0.0f, kRayStartHeight, 0.0f);
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), hit, kRayLength, layer))
        return false;
    self.SetPosition(hit.point + offset);
    const glm::vec3 normal = glm::normalize(hit.normal);
    // The shortest turn from the present up onto the normal (glm handles opposite vectors).
    self.SetRotation(glm::quat(glm::normalize(self.up()), normal) * self.rotation());
    return true;
}

int GroundOffsetManager::SetAllOffsets() {
    int grounded = 0;
    for (GroundOffsetController* controller : gameObject().scene().FindAll<GroundOffsetController>()) {
        // A miss only leaves the count unchanged; the remaining controllers are still tried.
        if (controller->CheckAndSetGround()) ++grounded;
    }
    return grounded;
}

}  // namespace Game
