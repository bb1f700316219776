#pragma once
// MonetizationRemoteKeys: remote configuration keys of advertising, loading delays and the
// review prompt. Comments: type as read, default passed by the reading site, what it controls.

#include <string_view>

namespace Game {

struct MonetizationRemoteKeys {
    // float, default authored interAdTriggerThreshold. Minimum time between interstitials.
    static constexpr std::string_view InterAdTriggerTime = "mt_inter_ad_trigger_time";
    // float, default 1.0. Extra wait of the first loading screen, seconds.
    static constexpr std::string_view DelayFirstLoadingDuration = "mt_delay_first_loading_duration";
    // float, default 0.0. Delay before ads are initialized, seconds.
    static constexpr std::string_view DelayAdsInitDuration = "mt_delay_ads_init_duration";
    // bool, default false. Debug output of analytics events.
    static constexpr std::string_view EnableAdsDebug = "mt_enable_ads_debug";
    // bool, default false. Ads test mode.
    static constexpr std::string_view EnableGodMode = "mt_enable_ads_god_mode";
    // bool, default false. Interstitial on instant play.
    static constexpr std::string_view EnableInterAdTriggerInstantPlay =
        "mt_enable_inter_ad_trigger_instant_play";
    // bool, default false. Interstitials at track trigger points.
    static constexpr std::string_view EnableInterAdOnAdTriggerPoint =
        "mt_enable_inter_ad_on_ad_trigger_point";
    // float, default authored interAdTriggerInstantThreshold. Instant-play interstitial threshold.
    static constexpr std::string_view InterAdTriggerInstantPlayThreshold =
        "mt_inter_ad_trigger_instant_play_threshold";
    // bool, default false. Track ad trigger points on or off.
    static constexpr std::string_view EnableAdTriggerPoints = "mt_enable_ad_trigger_points";
    // bool, default DefaultValueKeys::EnableInterAdOnNextLevelButtonClicked (true). Interstitial on the
    // next-level button.
    static constexpr std::string_view EnableInterAdOnNextLevelButtonClicked =
        "mt_enable_inter_ad_on_next_level_button_clicked";
    // bool, default DefaultValueKeys::EnableInterAdOnLevelCompleted (false). Interstitial on level
    // completion.
    static constexpr std::string_view EnableInterAdOnLevelCompleted = "mt_enable_inter_ad_on_level_completed";
    // int, default DefaultValueKeys::InterAdStartLevelNumber (3). Level number from which interstitials show.
    static constexpr std::string_view InterAdStartLevelNumber = "mt_start_all_inter_ads_level_number";
    // float, default authored interAdTriggerThreshold. Idle time before an interstitial.
    static constexpr std::string_view InterAdIdleTriggerTime = "mt_inter_ad_idle_trigger_time";
    // bool, default true. Banner ads on or off.
    static constexpr std::string_view EnableBannerAd = "mt_enable_banner_ad";
    // bool, default false. Tear down the ads system.
    static constexpr std::string_view DestroyAds = "mt_destroy_ads";
    // bool, default true. Banner placeholder area.
    static constexpr std::string_view EnableBannerCanvas = "mt_enable_banner_canvas";
    // int, default DefaultValueKeys::StoreReviewShowLevelNumber (2). First level number of the review prompt.
    static constexpr std::string_view StoreReviewShowLevelNumber = "mt_rate_us";
    // int, default DefaultValueKeys::StoreReviewShowLevelNumber (2). Second level number of the review
    // prompt.
    static constexpr std::string_view StoreReviewShowLevelNumber2 = "mt_rate_us_2";
};

}  // namespace Game
