/*
 * Gives the name of a popup type as text, which PopupManager puts into its template error
 * messages. The switch has no default, so compilers that warn about unhandled enumerators can
 * point to a type added without a name.
 */
#include "popups/framework/popup_type.h"

namespace Game {

std::string_view PopupTypeName(PopupType type) {
    switch (type) {
        case PopupType::PopupClaim: return "PopupClaim";
        case PopupType::PopupUpgrade: return "PopupUpgrade";
        case PopupType::LessonMenu: return "LessonMenu";
        case PopupType::ReminderMenu: return "ReminderMenu";
        case PopupType::Offer: return "Offer";
        case PopupType::PoolShopMenu: return "PoolShopMenu";
        case PopupType::CooldownPopup: return "CooldownPopup";
        case PopupType::PopupUpgradeSingle: return "PopupUpgradeSingle";
        case PopupType::MiniOffer: return "MiniOffer";
        case PopupType::OfferCentered: return "OfferCentered";
        case PopupType::OfferZoneCentered: return "OfferZoneCentered";
        case PopupType::OfferCentered2: return "OfferCentered2";
        case PopupType::OfferChoice: return "OfferChoice";
        case PopupType::OfferCentered3: return "OfferCentered3";
    }
    // Reached only for a number cast to PopupType that matches no enumerator.
    return "";
}

}  // namespace Game
