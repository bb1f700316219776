#pragma once
// CardBase: the panel inside a popup that shows one thing to get with the buttons to get it:
// for money (priceButton), one rewarded view (rewardedButton), several counted views
// (unlockRewardButton) or for free (directButton).
//
// SetButtons() by purchase type: Single shows the rewarded button, Multiple the unlock button
// with its counter "watched/required", None neither. With a money price the price button
// shows; otherwise, when no advertisement button shows, the direct button does.
// Rewarded presses go through the ads manager (RequestRewardedAd: without a manager the
// reward is granted at once, counted as free). Each completed view of a Multiple card counts;
// the one that brings the remaining count to 0 claims and resets the count. A failed or
// skipped view plays the failure haptic and leaves the card as it was.
// A card claims at most once: every path (money, view, free) ends in OnClaimed, and results
// arriving after the claim are ignored, so nothing is paid twice.

#include <string>

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "popups/cards/popup_button.h"
#include "popups/cards/popup_offer.h"

namespace Game {

class CardBase : public platform::Component, public IAdReward {
public:
    platform::Ref<PopupButtonBase> rewardedButton;
    platform::Ref<PopupButtonBase> unlockRewardButton;
    platform::Ref<PopupButtonBase> priceButton;
    platform::Ref<PopupButtonBase> directButton;
    RewardedPopupButtonPurchaseType purchaseType = RewardedPopupButtonPurchaseType::None;

    virtual bool CanPurchaseWithMoney() const { return true; }
    virtual int RewardedCountToUnlock() const { return 0; }
    virtual int PriceValue() const { return 0; }
    virtual std::string GetCardName() const;

    virtual void SetCard() { _claimed = false; }
    virtual void SetButtons();
    virtual void UpdateCard() { UpdatePurchaseButton(); }
    virtual void PurchaseWithMoney();
    virtual void PurchaseDirect();
    virtual void OnRewardedButtonPressed();
    virtual void OnUnlockRewardedFinished();
    virtual void OnUnlockRewardedClaimed() {}
    virtual void OnUnlockRewardFailed();
    virtual void OnRewardedFinished();
    virtual void OnClaimed();
    virtual void OnRewardedFailed();
    virtual bool TryPurchase() const { return false; }
    int GetRemainingAdCount() const;
    void PlaySuccessFx(const std::string& targetClipKey = "");
    void PlayFailFx();
    void UpdatePurchaseButton();

    bool HasButton() const { return _hasButton; }
    bool Claimed() const { return _claimed; }
    int WatchedRewardedCount() const { return _currentWatchedRewardedCount; }

    // IAdReward: the view of OnRewardedButtonPressed.
    void OnReward() override;
    void OnRewardFailed() override;
    void OnRewardSkipped() override;
    std::string GetRewardName() const override { return GetCardName(); }
    float GetRewardAmount() const override { return 1.0f; }

protected:
    // Takes `price` from the money and saves it; false (nothing taken) without a score manager
    // or when the money does not cover it.
    bool TakeMoney(int price);

    bool _hasButton = false;
    bool _claimed = false;
    int _currentWatchedRewardedCount = 0;

private:
    void UpdateCounter();
};

}  // namespace Game
