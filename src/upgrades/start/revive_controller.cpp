/*
 * Sends a revive click to the ads manager as a rewarded view or, when there is none, straight to
 * OnReward.
 */
#include "upgrades/start/revive_controller.h"

#include "ads/ad_counters.h"
#include "ads/ads_manager.h"
#include "platform/ui/button.h"
#include "upgrades/values/upgrade_values.h"

namespace Game {

void ReviveController::Awake() {
    if (platform::ui::Button* button = reviveButton.get()) {
        // Holding the scoped subscription in a member ties the handler, which captures this, to
        // the controller's lifetime.
        _click = button->OnClick.SubscribeScoped([this] { OnButtonPressed(); });
    }
}

void ReviveController::OnButtonPressed() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->PlayRewardedAd(*this);
        return;
    }
    ++AdCounters::Process().rewardsFree;
    OnReward();
}

void ReviveController::OnReward() {
    UpgradeValues::FireOnRevive();
}

}  // namespace Game
