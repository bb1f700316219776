/*
 * Supplies the names of the generic offer kinds, used in reports and error messages, and builds
 * the offer that carries a claim action. An unknown kind gives an empty name.
 */
#include "popups/generic/generic_offer.h"

namespace Game {

std::string_view GenericOfferTypeName(GenericOfferTypes type) {
    switch (type) {
        case GenericOfferTypes::StartWithScore: return "StartWithScore";
        case GenericOfferTypes::StartUpgradeLevel: return "StartUpgradeLevel";
        case GenericOfferTypes::StartUpgradeIncome: return "StartUpgradeIncome";
        case GenericOfferTypes::EndUpgradeShield: return "EndUpgradeShield";
        case GenericOfferTypes::EndUpgradePower: return "EndUpgradePower";
        case GenericOfferTypes::BonusFinished: return "BonusFinished";
        case GenericOfferTypes::GameModes: return "GameModes";
    }
    return "";
}

GenericOffer::GenericOffer(std::string offerName, std::string sprite, OfferAction claimAction, bool isRewarded)
    : _offerName(std::move(offerName)), _sprite(std::move(sprite)), _isRewarded(isRewarded) {
    // OnClaimedAction is inherited, so it cannot be set in the initializer list.
    OnClaimedAction = std::move(claimAction);
}

}  // namespace Game
