#pragma once
// ShieldController: the shield bubble's side of the ripple effect. It registers in the object
// registry (under ShieldController, keyed by its object's instance id) while enabled, so that
// whatever strikes the bubble can find it (ShieldInteractable).
//
// AddRipple(point): creates the ripple effect template `rippleVFX` under `rippleParent` (this
// object when unset), hands it the struck world point and destroys it 2 s later (scaled game
// time). The removal does not depend on the bubble staying visible. A point inside the
// bubble's own sphere collider (a trigger overlap reports one) is first moved out to its
// surface, away from the centre, so the ripple shows on the bubble's skin.

#include <string>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class ShieldRipple;

class ShieldController : public platform::Component, public TavloCore::ITavloObject {
public:
    static constexpr float kRippleLifetime = 2.0f;

    // Authored.
    platform::Ref<platform::GameObject> rippleParent;
    std::string rippleVFX;  // template of a ShieldRipple effect

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }

    // The ripple made, or null when the template is missing or has no ShieldRipple.
    ShieldRipple* AddRipple(const glm::vec3& struckPoint);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _registered = false;
};

}  // namespace Game
