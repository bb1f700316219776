/*
 * Turns the first contact with a registered shield into one ripple, then removes the object that
 * struck.
 */
#include "player/presentation/shield_interactable.h"

#include "platform/scene/scene.h"
#include "player/presentation/shield_controller.h"
#include "shell/locator/tavlo_object_helper.h"

namespace Game {

void ShieldInteractable::Strike(const platform::Contact& contact) {
    if (_struck) return;
    ShieldController* shield = nullptr;
    if (!TavloCore::TavloObjectHelper::TryToGetObj<ShieldController>(contact.otherInstanceId, shield)) return;
    _struck = true;
    // Point and normal both zero mean that the contact reported no point; a hit exactly at the
    // origin still counts through its normal.
    const bool hasPoint = contact.point != glm::vec3(0.0f) || contact.normal != glm::vec3(0.0f);
    shield->AddRipple(hasPoint ? contact.point : transform().position());
    platform::Destroy(gameObject());
}

}  // namespace Game
