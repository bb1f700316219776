/*
 * Adds payment, offer actions and analytics to the base card's claim paths. Each path checks
 * _claimed, lets the base method run the claim, which lands in OnClaimed here, and then sends its
 * event. The offer and its name are read before the claim, because OnOfferClaimed handlers run
 * inside it and may change what the card shows.
 */
#include "popups/cards/offer_card.h"

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "remote/publisher_events/generic_event_keys.h"

namespace Game {

void OfferCard::PurchaseWithMoney() {
    // The price is taken before the claim runs, so a claim whose own action moves the money
    // can never leave the offer unpaid.
    if (_claimed || !TakePrice()) {
        // _claimed is tested before TakePrice, so a repeated press costs nothing; a refused press
        // refreshes the price button to match the current money.
        UpdatePurchaseButton();
        return;
    }
    const std::string name = GetCardName();
    CardBase::PurchaseWithMoney();
    SendNamed(GenericEventKeys::OnSpecialOfferClaimedWithMoney, name);
}

void OfferCard::PurchaseDirect() {
    if (_claimed) return;
    const std::string name = GetCardName();
    CardBase::PurchaseDirect();
    SendNamed(GenericEventKeys::OnSpecialOfferDirectClaimed, name);
}

void OfferCard::OnRewardedFinished() {
    if (_claimed) return;
    IPopupOffer* offer = _offer;
    const std::string name = GetCardName();
    CardBase::OnRewardedFinished();
    if (offer) {
        if (OfferAction finished = offer->OnOfferRewardedFinishedAction()) finished();
    }
    SendNamed(GenericEventKeys::OnSpecialOfferRewardedClaimed, name);
}

void OfferCard::OnUnlockRewardedFinished() {
    if (_claimed) return;
    // The offer is not owned, so it has to outlive the claim that the last view triggers: its end
    // action is fetched afterwards.
    IPopupOffer* offer = _offer;
    const std::string name = GetCardName();
    CardBase::OnUnlockRewardedFinished();
    SendNamed(GenericEventKeys::OnSpecialOfferUnlockClaimed, name);
    if (offer) {
        if (OfferAction end = offer->OnOfferUnlockRewardedEndAction()) end();
    }
}

void OfferCard::OnClaimed() {
    if (_claimed) return;
    // The base call raises _claimed before the offer's action and the event run, so a claim
    // started again from either returns at once.
    CardBase::OnClaimed();
    if (_offer) {
        if (OfferAction claimed = _offer->OnOfferClaimedAction()) claimed();
    }
    OnOfferClaimed.Raise();
}

void OfferCard::ChangeDescription(const std::string& description) {
    platform::ui::Text* field = descriptionTextField.get();
    if (!field) return;
    const bool blank = description.find_first_not_of(" \t\n") == std::string::npos;
    field->gameObject().SetActive(!blank);
    field->SetText(description);
}

void OfferCard::DisableText() {
    if (platform::ui::Text* field = descriptionTextField.get()) field->gameObject().SetActive(false);
}

}  // namespace Game
