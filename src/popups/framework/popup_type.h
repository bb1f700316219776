#pragma once
// PopupType: the key of each popup template (one template per value), and OpeningType, how a
// popup's panel animates in. The numbers are fixed.

#include <string_view>

namespace Game {

enum class PopupType : int {
    PopupClaim = 0,
    PopupUpgrade = 1,
    LessonMenu = 2,
    ReminderMenu = 3,
    Offer = 4,
    PoolShopMenu = 5,
    CooldownPopup = 6,
    PopupUpgradeSingle = 7,
    MiniOffer = 8,
    OfferCentered = 9,
    OfferZoneCentered = 10,
    OfferCentered2 = 11,
    OfferChoice = 12,
    OfferCentered3 = 13,
};

enum class OpeningType : int { Scale = 0, SyncedPositionAndScale = 1, Position = 2 };

// "OfferCentered2", ...; "" for a value outside the enumeration.
std::string_view PopupTypeName(PopupType type);

}  // namespace Game
