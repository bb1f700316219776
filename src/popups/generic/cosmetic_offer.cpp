/*
 * Stores the shared cosmetic, which may be null, and a reference to its preview object.
 */
#include "popups/generic/cosmetic_offer.h"

#include "platform/scene/game_object.h"

namespace Game {

CosmeticOffer::CosmeticOffer(std::shared_ptr<CosmeticData> cosmetic, platform::GameObject* object)
    : targetCosmeticData(std::move(cosmetic)), spawnedObject(object) {}

}  // namespace Game
