#pragma once
// MonetizationEventKeys: event names of the advertising.

#include <string_view>

namespace Game {

struct MonetizationEventKeys {
    static constexpr std::string_view SarvikAdsInit = "sarvik_ads_init";
    static constexpr std::string_view BannerAdStatus = "banner_ad_status";
    static constexpr std::string_view InterAdStatus = "inter_ad_status";
    static constexpr std::string_view InterAdImpression = "inter_ad_impression";
    static constexpr std::string_view RewardedAdStatus = "rewarded_ad_status";
    static constexpr std::string_view InterTimerDebug = "inter_timer";
    static constexpr std::string_view OnRewardedGroundPurchased = "rw_ground_purchase";
    static constexpr std::string_view RateUs = "rate_us";
};

}  // namespace Game
