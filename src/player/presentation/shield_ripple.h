#pragma once
// ShieldRipple: the ripple effect where something strikes the shield bubble. Its renderer's
// material (its own copy) carries the struck point in the vector property "_SphereCenter"
// (a world position, w = 1), which the ripple's look is centred on: SetVector also moves the
// renderer's object there. From then on the ripple swells from half its authored scale to
// its full scale over `growSeconds` and fades out over `fadeSeconds` (game time); whoever
// made it destroys it (ShieldController: after 2 s).
//
// RegisterShieldRippleTemplate registers the game's ripple (kShieldRippleTemplateName): a
// small glowing, see-through sphere.

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace Game {

inline constexpr const char* kShieldRippleTemplateName = "ShieldRipple";

class ShieldRipple : public platform::Component {
public:
    static constexpr const char* kSphereCenterProperty = "_SphereCenter";

    // Authored: the effect's renderer; the one on this object when unset.
    platform::Ref<platform::MeshRenderer> rippleRenderer;
    float growSeconds = 0.25f;
    float fadeSeconds = 0.6f;

    void SetVector(const glm::vec3& worldPoint);
    // The point last set (zero before).
    glm::vec3 SphereCenter() const;

    void Awake() override;
    void Update() override;

private:
    bool _struck = false;
    float _age = 0.0f;
    glm::vec3 _fullScale{1.0f};
    float _fullAlpha = 1.0f;
};

// Registers kShieldRippleTemplateName unless a template of that name exists.
void RegisterShieldRippleTemplate();

}  // namespace Game
