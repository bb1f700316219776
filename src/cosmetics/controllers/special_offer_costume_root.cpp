/*
 * Switches the object in root on and off; with an empty root, Open and Close do nothing and IsOpen
 * answers false.
 */
#include "cosmetics/controllers/special_offer_costume_root.h"

#include "platform/scene/scene.h"

namespace Game {

void SpecialOfferCostumeRoot::Awake() {
    if (!isNpc) return;
    Close();
    // Close has to come first, while this component still holds root.
    platform::Destroy(*this);
}

void SpecialOfferCostumeRoot::Open() {
    if (platform::GameObject* shown = root.get()) shown->SetActive(true);
}

void SpecialOfferCostumeRoot::Close() {
    if (platform::GameObject* shown = root.get()) shown->SetActive(false);
}

bool SpecialOfferCostumeRoot::IsOpen() const {
    const platform::GameObject* shown = root.get();
    return shown && shown->activeSelf();
}

}  // namespace Game
