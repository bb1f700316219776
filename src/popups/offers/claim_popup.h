#pragma once
// PopupClaimBase (type PopupClaim): a popup that hands the player a reward with a claim button
// and a skip button.
//   buttons    the skip button shows when hasSkipButton; the rewarded claim when isRewarded,
//              the normal claim otherwise. Each opening hides the skip button and shows it
//              again openingDuration + delayDuration seconds later (on unscaled time).
//   claim      the normal claim earns the reward (EarnReward) and closes; the rewarded claim
//              asks for a rewarded view: a watched view earns the reward and closes, a failed
//              or skipped one leaves the popup open. The reward is earned once per opening.
//   skip       closes without a reward
// The base earns nothing (EarnReward, UnlockReward are for a concrete claim popup to fill).
// PopupShowroomBase adds a showroom: SetShowroom(template) replaces the shown object with one
// made from the template under showroomSpawnParent, at local zero and no rotation, with the
// object and all its children on the popup item layer.

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/templates.h"
#include "popups/framework/popup_base.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace Game {

class PopupClaimBase : public PopupBase, public IAdReward {
public:
    bool isRewarded = false;
    bool hasSkipButton = true;
    float delayDuration = 1.0f;
    platform::Ref<platform::ui::Button> normalClaimButton;
    platform::Ref<platform::ui::Button> rewardedClaimButton;
    platform::Ref<platform::ui::Button> skipButton;

    virtual void OnNormalClaimButtonClicked();
    virtual void OnRewardedClaimButtonClicked();
    virtual void OnSkipButtonClicked();
    virtual void EarnReward() {}
    virtual void UnlockReward() {}

    bool RewardEarned() const { return _earned; }

    void Update() override;
    void OnPopupClosed() override;

    // IAdReward: the view of the rewarded claim.
    void OnReward() override;
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::string GetRewardName() const override { return "PopupClaim"; }
    float GetRewardAmount() const override { return 0.0f; }

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void SetButtons() override;

private:
    void Claim();
    // Hides the skip button and restarts the wait before it shows again.
    void HideSkipUntilDelay();

    platform::ScopedSubscription _normal;
    platform::ScopedSubscription _rewarded;
    platform::ScopedSubscription _skip;
    float _skipDelay = 0.0f;
    bool _earned = false;
};

class PopupShowroomBase : public PopupClaimBase {
public:
    static constexpr int kPopupItemLayer = 5;  // the layer named PopupBase::PopupLayerKey

    platform::Ref<platform::GameObject> showroomSpawnParent;

    void SetShowroom(const platform::TemplateBuilder& object);
    platform::GameObject* ShownObject() const { return _shown.get(); }

private:
    platform::Ref<platform::GameObject> _shown;
};

}  // namespace Game
