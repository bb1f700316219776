#pragma once
// Advertising milestones of the attribution service: the interstitials shown and the rewarded
// views finished are counted in the settings store ("InterCount", "RewardedCount", kept
// across restarts); when a count reaches a milestone its attribution token is sent, so each
// milestone fires once per install.
//   interstitials shown: 4, 8, 12, 20
//   rewarded finished:   3, 4, 8, 15, 20

#include <string_view>

namespace Game::AdMilestones {

// Attribution tokens of the milestones (settings of the game's attribution account).
struct AdjustKeys {
    static constexpr std::string_view Inter4 = "q7h2vk";
    static constexpr std::string_view Inter8 = "m3x9pe";
    static constexpr std::string_view Inter12 = "c5t1wd";
    static constexpr std::string_view Inter20 = "z8r4nb";
    static constexpr std::string_view Rewarded3 = "f2k6sj";
    static constexpr std::string_view Rewarded4 = "u9b3ly";
    static constexpr std::string_view Rewarded8 = "h4g7ro";
    static constexpr std::string_view Rewarded15 = "w1n5ea";
    static constexpr std::string_view Rewarded20 = "p6d8tc";
};

// Called when an interstitial has been shown: advances "InterCount" (saved at once).
void CheckInterCount();
// Called when a rewarded view has finished: advances "RewardedCount" (saved at once).
void CheckRewardedCount();

}  // namespace Game::AdMilestones
