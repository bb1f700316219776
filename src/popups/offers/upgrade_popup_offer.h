#pragma once
// Offer records over things the popups can sell:
//   UpgradePopupOffer(u)   an upgrade of the upgrade framework as an offer: claiming applies it
//                          (one level) and saves the record; named "Get Cashier For Vitamin
//                          Bar", with the upgrade's picture, purchase type and view count; no
//                          money purchase, though its price reads the upgrade's current cost
//   AuthoredPopupOffer     a scene component whose answers are its authored fields
//                          (FillWaterPopupOffer, NewZonePopupOffer)

#include <string>

#include "platform/scene/component.h"
#include "popups/cards/popup_offer.h"

namespace Game {

class UpgradeBase;

class UpgradePopupOffer final : public ActionPopupOffer {
public:
    static constexpr const char* kOfferName = "Get Cashier For Vitamin Bar";

    // `upgrade` is not owned (the upgrade manager's copy outlives the popup).
    explicit UpgradePopupOffer(UpgradeBase* upgrade);

    std::string GetOfferName() const override { return kOfferName; }
    std::string GetOfferSprite() const override;
    platform::GameObject* GetMyObject() const override { return nullptr; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override;
    int32_t GetRewardedCountToUnlock() const override;
    int32_t GetPurchaseMoneyAmount() const override;

private:
    void Apply();

    UpgradeBase* _upgrade;
};

class AuthoredPopupOffer : public platform::Component, public ActionPopupOffer {
public:
    std::string offerName;
    std::string offerSprite;
    int32_t duration = 0;
    RewardedPopupButtonPurchaseType purchaseType = RewardedPopupButtonPurchaseType::Single;
    int32_t rewardedCountToUnlock = 0;
    bool canPurchaseWithMoney = false;
    int32_t purchaseMoneyAmount = 0;

    std::string GetOfferName() const override { return offerName; }
    std::string GetOfferSprite() const override { return offerSprite; }
    platform::GameObject* GetMyObject() const override;
    int32_t GetDuration() const override { return duration; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override { return purchaseType; }
    int32_t GetRewardedCountToUnlock() const override { return rewardedCountToUnlock; }
    bool CanPurchaseWithMoney() const override { return canPurchaseWithMoney; }
    int32_t GetPurchaseMoneyAmount() const override { return purchaseMoneyAmount; }
};

class FillWaterPopupOffer final : public AuthoredPopupOffer {};
class NewZonePopupOffer final : public AuthoredPopupOffer {};

}  // namespace Game
