/*
 * Stores the struck point in the renderer's material and reads it back from there, so the
 * component keeps no copy that could drift from what is drawn.
 */
#include "player/presentation/shield_ripple.h"

namespace Game {

void ShieldRipple::Awake() {
    if (!rippleRenderer) rippleRenderer = GetComponent<platform::MeshRenderer>();
}

void ShieldRipple::SetVector(const glm::vec3& worldPoint) {
    if (platform::MeshRenderer* renderer = rippleRenderer.get()) {
        renderer->InstanceMaterial(0).SetVector(kSphereCenterProperty, glm::vec4(worldPoint, 1.0f));
    }
}

// Gives zero when the renderer or its material is missing.
glm::vec3 ShieldRipple::SphereCenter() const {
    const platform::MeshRenderer* renderer = rippleRenderer.get();
    const platform::MaterialRef material = renderer ? renderer->sharedMaterial(0) : nullptr;
    return material ? glm::vec3(material->GetVector(kSphereCenterProperty)) : glm::vec3(0.0f);
}

}  // namespace Game
