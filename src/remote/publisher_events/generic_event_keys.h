#pragma once
// Names of the game's custom analytics events, sent through PublisherEvents::TavloEvent.
// The comment after each names the sender.

#include <string_view>

namespace Game {

struct GenericEventKeys {
    static constexpr std::string_view OnSpecialOfferRewardedClaimed = "rw_special_offer_claimed";  // offer cards
    static constexpr std::string_view OnSpecialOfferUnlockClaimed = "rw_special_offer_unlock_claimed";  // offer cards
    static constexpr std::string_view OnSpecialOfferDirectClaimed = "special_offer_direct_claimed";  // offer cards
    static constexpr std::string_view OnSpecialOfferClaimedWithMoney = "special_offer_claimed_with_money";  // offer cards
    static constexpr std::string_view OnUpgradePurchasedWithMoney = "upgrade_purchased_with_money";  // upgrade cards
    static constexpr std::string_view OnUpgradePurchasedWithRewarded = "rw_upgrade_purchased";  // upgrade cards
    static constexpr std::string_view OnStartUpgradePurchasedWithRewarded = "rw_start_upgrade_purchased";  // start upgrades
    static constexpr std::string_view OnStartUpgradePurchased = "start_upgrade_purchased";  // start upgrades
    static constexpr std::string_view Spin = "rw_spin";  // spin wheel
    static constexpr std::string_view Revive = "rw_revive";  // not sent by this game
    static constexpr std::string_view OnUpgradeUnlockRewarded = "rw_upgrade_unlock";  // upgrade cards
    static constexpr std::string_view MiniOfferRewardedClaimed = "rw_mini_offer_claimed";  // mini offers
    static constexpr std::string_view MiniOfferRewardedUnlockClaimed = "rw_mini_offer_unlock";  // mini offers
    static constexpr std::string_view MiniOfferDirectClaimed = "mini_offer_direct_claimed";  // mini offers
    static constexpr std::string_view MiniOfferClaimedWithMoney = "mini_offer_money_claimed";  // mini offers
    static constexpr std::string_view OnUpgradePurchasedDirect = "upgrade_direct_claimed";  // upgrade cards
    static constexpr std::string_view OnDeathZPos = "death_zPos";  // player death, "percent"
    static constexpr std::string_view RwStorePurchase = "rw_store_purchase";  // store
    static constexpr std::string_view StoreOpen = "store_open";  // store
    static constexpr std::string_view StoreClose = "store_close";  // store
    static constexpr std::string_view SelectStoreItem = "select_store_item";  // store
    static constexpr std::string_view StoreUseAccessory = "store_use_accessory";  // store
    static constexpr std::string_view StoreUseCostume = "store_use_costume";  // store
    static constexpr std::string_view SideRoadEnter = "side_road_enter";  // road transitions
    static constexpr std::string_view GenericOfferClaimed = "generic_offer_claimed";  // generic offers, "offer"
    static constexpr std::string_view BonusPodiumEnter = "bonus_podium_enter";  // bonus end
};

}  // namespace Game
