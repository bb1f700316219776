#pragma once
// OfferCard: the card of every centred offer popup.
//   money            claim, take the price, "special_offer_claimed_with_money"
//   free             claim, "special_offer_direct_claimed"
//   one view         claim, the offer's rewarded-finished action, "rw_special_offer_claimed"
//   several views    count (claim on the last), "rw_special_offer_unlock_claimed", the
//                    offer's unlock-end action
// Claim: success effect, the offer's claimed action, then OnOfferClaimed (the popup closes).

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/offer_card_base.h"

namespace Game {

class OfferCard : public OfferCardBase {
public:
    platform::Ref<platform::ui::Text> descriptionTextField;

    platform::Event<> OnOfferClaimed;

    void SetOffer(IPopupOffer* offer) { ShowOffer(offer); }

    void PurchaseWithMoney() override;
    void PurchaseDirect() override;
    void OnRewardedFinished() override;
    void OnUnlockRewardedFinished() override;
    void OnClaimed() override;

    // A blank text hides the description, any other shows it.
    void ChangeDescription(const std::string& description);
    void DisableText();
};

}  // namespace Game
