#pragma once
// MiniOfferPopup: the small corner popup of one IPopupOffer (type MiniOffer), with its own
// buttons (a MiniOfferCard). It does not dim the screen or hold the level's touches: it sits
// in a corner of the start screen and the level's first touch closes it.
// Its order differs from the centred offer's:
//   one view       the offer's rewarded-finished action, "rw_mini_offer_claimed", then claim
//   several views  count (claim on the last), "rw_mini_offer_unlock", the unlock-end action
//   money          take the price, claim, "mini_offer_money_claimed"
//   free           claim, "mini_offer_direct_claimed"
//   close button   closes, then the offer's declined action
// Claim: the offer's claimed action, then OnOfferClaimed (the popup closes).

#include <memory>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/offer_card_base.h"
#include "popups/framework/popup_base.h"

namespace Game {

class MiniOfferCard : public OfferCardBase {
public:
    platform::Ref<platform::ui::Text> priceTextField;
    platform::Event<> OnOfferClaimed;

    void SetCard(IPopupOffer* offer) { ShowOffer(offer); }
    bool IsRewardedButtonTypeUnlock() const {
        return purchaseType == RewardedPopupButtonPurchaseType::Multiple;
    }

    void UpdateCard() override;
    void PurchaseWithMoney() override;
    void PurchaseDirect() override;
    void OnRewardedFinished() override;
    void OnUnlockRewardedFinished() override;
    void OnClaimed() override;
};

class MiniOfferPopup : public PopupBase {
public:
    platform::Ref<MiniOfferCard> card;

    void SetOffer(std::shared_ptr<IPopupOffer> offer);
    IPopupOffer* CurrentPopupOffer() const { return _offer.get(); }

    void OnCloseButtonClicked() override;
    void OnPopupClosed() override;

private:
    std::shared_ptr<IPopupOffer> _offer;
    platform::ScopedSubscription _claimed;
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
};

}  // namespace Game
