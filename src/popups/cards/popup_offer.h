#pragma once
// IPopupOffer: what an offer popup shows and what happens when it is claimed. The actions are
// "none" when empty. ICooldownTarget: something shown with a countdown.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace Game {

// Which advertisement button an offer card shows: one view claims (Single), several counted
// views claim (Multiple), or no advertisement button (None).
enum class RewardedPopupButtonPurchaseType : int { Single = 0, Multiple = 1, None = 2 };
enum class PopupButtonInteractionType : int { Direct = 0, WithTimer = 1 };

using OfferAction = std::function<void()>;

class IPopupOffer {
public:
    virtual ~IPopupOffer() = default;
    // The card's title; also the "name" of the offer analytics events.
    virtual std::string GetOfferName() const = 0;
    // The card's picture (a sprite name).
    virtual std::string GetOfferSprite() const = 0;
    // After the popup is closed with its close button.
    virtual OfferAction OnOfferDeclinedAction() = 0;
    // When the offer is claimed, by any path.
    virtual OfferAction OnOfferClaimedAction() = 0;
    // After the single rewarded view of the offer was watched, right after the claim.
    virtual OfferAction OnOfferRewardedFinishedAction() = 0;
    // After each watched view of a several-view offer.
    virtual OfferAction OnOfferUnlockRewardedEndAction() = 0;
    virtual platform::GameObject* GetMyObject() const = 0;
    // Seconds shown as a countdown on the card; 0 or less hides it.
    virtual int32_t GetDuration() const = 0;
    virtual RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const = 0;
    virtual int32_t GetRewardedCountToUnlock() const = 0;
    virtual bool CanPurchaseWithMoney() const = 0;
    virtual int32_t GetPurchaseMoneyAmount() const = 0;
};

// An offer record that keeps its four actions as fields and answers no countdown, no
// several-view unlock and no money price (the game's own offers); the rest is the record's.
class ActionPopupOffer : public IPopupOffer {
public:
    OfferAction OnClaimedAction;
    OfferAction OnDeclinedAction;
    OfferAction OnRewardedFinishedAction;
    OfferAction OnOfferUnlockedAction;

    OfferAction OnOfferDeclinedAction() override { return OnDeclinedAction; }
    OfferAction OnOfferClaimedAction() override { return OnClaimedAction; }
    OfferAction OnOfferRewardedFinishedAction() override { return OnRewardedFinishedAction; }
    OfferAction OnOfferUnlockRewardedEndAction() override { return OnOfferUnlockedAction; }
    int32_t GetDuration() const override { return 0; }
    int32_t GetRewardedCountToUnlock() const override { return 0; }
    bool CanPurchaseWithMoney() const override { return false; }
    int32_t GetPurchaseMoneyAmount() const override { return 0; }
};

class ICooldownTarget {
public:
    virtual ~ICooldownTarget() = default;
    virtual std::string GetName() const = 0;
    virtual std::string GetSprite() const = 0;
    // Whole seconds.
    virtual int32_t GetDuration() const = 0;
};

}  // namespace Game
