#pragma once
// CosmeticOffer: a cosmetic as an offer (one rewarded view), with its preview object when a
// track trigger showed it. Name: the cosmetic's storeName ("Null" without a cosmetic).

#include <memory>
#include <string>

#include "cosmetics/data/cosmetic_data.h"
#include "platform/core/ref.h"
#include "popups/cards/popup_offer.h"

namespace Game {

class CosmeticOffer : public ActionPopupOffer {
public:
    CosmeticOffer(std::shared_ptr<CosmeticData> cosmetic, platform::GameObject* object);

    std::shared_ptr<CosmeticData> targetCosmeticData;
    platform::Ref<platform::GameObject> spawnedObject;

    std::string GetOfferName() const override { return targetCosmeticData ? targetCosmeticData->storeName : "Null"; }
    std::string GetOfferSprite() const override {
        return targetCosmeticData ? targetCosmeticData->cosmeticSprite : std::string();
    }
    platform::GameObject* GetMyObject() const override { return spawnedObject.get(); }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override {
        return RewardedPopupButtonPurchaseType::Single;
    }
};

}  // namespace Game
