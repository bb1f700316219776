#pragma once
// Names of the advertising and review analytics events. The "debug only" ones go through
// PublisherEvents::TavloEventDebug (sent only while "mt_enable_ads_debug" is on).

#include <string_view>

namespace Game {

struct MonetizationEventKeys {
    static constexpr std::string_view SarvikAdsInit = "sarvik_ads_init";  // ads initialized, debug only
    static constexpr std::string_view BannerAdStatus = "banner_ad_status";  // banner callbacks, debug only
    static constexpr std::string_view InterAdStatus = "inter_ad_status";  // interstitial callbacks, debug only
    static constexpr std::string_view InterAdImpression = "inter_ad_impression";  // interstitial shown
    static constexpr std::string_view RewardedAdStatus = "rewarded_ad_status";  // rewarded callbacks, debug only
    static constexpr std::string_view InterTimerDebug = "inter_timer";  // interstitial timer reset, debug only
    static constexpr std::string_view OnRewardedGroundPurchased = "rw_ground_purchase";  // not sent by this game
    static constexpr std::string_view RateUs = "rate_us";  // review prompt
};

}  // namespace Game
