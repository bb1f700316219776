#pragma once
// ShieldRipple: the ripple effect where something strikes the shield bubble. Its renderer's
// material (its own copy) carries the struck point in the vector property "_SphereCenter"
// (a world position, w = 1), which the ripple's look is centred on.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace Game {

class ShieldRipple : public platform::Component {
public:
    static constexpr const char* kSphereCenterProperty = "_SphereCenter";

    // Authored: the effect's renderer; the one on this object when unset.
    platform::Ref<platform::MeshRenderer> rippleRenderer;

    void SetVector(const glm::vec3& worldPoint);
    // The point last set (zero before).
    glm::vec3 SphereCenter() const;

    void Awake() override;
};

}  // namespace Game
