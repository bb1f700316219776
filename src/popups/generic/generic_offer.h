#pragma once
// GenericOffer: one between-levels boost as an IPopupOffer. isRewarded true gives a free
// claim button (purchase type None), false one rewarded view (Single). No money price, no
// countdown. The claim action given at construction runs on every claim path.
// GenericOfferTypes names the kinds (and the run report's offers_shown entries).

#include <string>
#include <string_view>

#include "popups/cards/popup_offer.h"

namespace Game {

enum class GenericOfferTypes : int {
    StartWithScore = 0,
    StartUpgradeLevel = 1,
    StartUpgradeIncome = 2,
    EndUpgradeShield = 3,
    EndUpgradePower = 4,
    BonusFinished = 5,
    GameModes = 6,
};

std::string_view GenericOfferTypeName(GenericOfferTypes type);

class GenericOffer : public ActionPopupOffer {
public:
    GenericOffer(std::string offerName, std::string sprite, OfferAction claimAction, bool isRewarded = true);

    bool IsRewarded() const { return _isRewarded; }

    std::string GetOfferName() const override { return _offerName; }
    std::string GetOfferSprite() const override { return _sprite; }
    platform::GameObject* GetMyObject() const override { return nullptr; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override {
        return _isRewarded ? RewardedPopupButtonPurchaseType::None : RewardedPopupButtonPurchaseType::Single;
    }

private:
    std::string _offerName;
    std::string _sprite;
    bool _isRewarded;
};

}  // namespace Game
