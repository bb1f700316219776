#pragma once
// ReviveController: the revive button. A click asks the ads manager for a rewarded view for
// this controller; without an ads manager the reward is granted at once (a free reward). The
// reward raises UpgradeValues::OnReviveAction.

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace platform::ui {
class Button;
}

namespace Game {

class ReviveController : public platform::Component, public IAdReward {
public:
    platform::Ref<platform::ui::Button> reviveButton;

    // Wires the button's click to OnButtonPressed.
    void Awake() override;
    void OnButtonPressed();

    void OnReward() override;
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::string GetRewardName() const override { return "RW_Revive"; }
    float GetRewardAmount() const override { return 0.0f; }

private:
    platform::ScopedSubscription _click;
};

}  // namespace Game
