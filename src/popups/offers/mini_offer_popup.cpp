/*
 * Turns the outcomes of the card's buttons into one claim per offer and closes the popup on it.
 * The purchase and view handlers lead to the card's OnClaimed, which raises OnOfferClaimed; the
 * popup listens to that event, marks itself accepted and closes. While open, the popup also
 * refreshes the card when the score rises or falls. The popup shares ownership of the offer, while
 * the card works on a raw pointer to it.
 */
#include "popups/offers/mini_offer_popup.h"

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"

namespace Game {

void MiniOfferCard::UpdateCard() {
    UpdatePurchaseButton();
    if (platform::ui::Text* price = priceTextField.get()) price->SetText(std::to_string(PriceValue()) + "$");
}

void MiniOfferCard::PurchaseWithMoney() {
    // The claimed test comes first, so a card already claimed never reaches TakePrice and is not
    // charged twice.
    if (_claimed || !TakePrice()) {
        UpdateCard();
        return;
    }
    // The name is read before the claim, because claiming runs the offer's action and closes the
    // popup.
    const std::string name = GetCardName();
    OnClaimed();
    SendNamed(GenericEventKeys::MiniOfferClaimedWithMoney, name);
}

void MiniOfferCard::PurchaseDirect() {
    if (_claimed) return;
    const std::string name = GetCardName();
    OnClaimed();
    SendNamed(GenericEventKeys::MiniOfferDirectClaimed, name);
}

void MiniOfferCard::OnRewardedFinished() {
    if (_claimed) return;
    const std::string name = GetCardName();
    if (_offer) {
        if (OfferAction finished = _offer->OnOfferRewardedFinishedAction()) finished();
    }
    SendNamed(GenericEventKeys::MiniOfferRewardedClaimed, name);
    OnClaimed();
}

void MiniOfferCard::OnUnlockRewardedFinished() {
    if (_claimed) return;
    // Offer and name are taken before the base call, which can claim the card; the end action then
    // still has its offer.
    IPopupOffer* offer = _offer;
    const std::string name = GetCardName();
    CardBase::OnUnlockRewardedFinished();
    SendNamed(GenericEventKeys::MiniOfferRewardedUnlockClaimed, name);
    if (offer) {
        if (OfferAction end = offer->OnOfferUnlockRewardedEndAction()) end();
    }
}

void MiniOfferCard::OnClaimed() {
    if (_claimed) return;
    // Set before any callback runs, so a claim made from inside one returns at once.
    _claimed = true;
    PlaySuccessFx("");
    if (_offer) {
        if (OfferAction claimed = _offer->OnOfferClaimedAction()) claimed();
    }
    OnOfferClaimed.Raise();
}

void MiniOfferPopup::SetOffer(std::shared_ptr<IPopupOffer> offer) {
    _offer = std::move(offer);
    MiniOfferCard* shown = card.get();
    if (!shown) return;
    _claimed = shown->OnOfferClaimed.SubscribeScoped([this] {
        MarkAccepted();
        OnPopupClosed();
    });
    shown->SetCard(_offer.get());
    shown->UpdateCard();
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        _moneyUp = score->OnScoreIncreased.SubscribeScoped([this] {
            if (MiniOfferCard* c = card.get()) c->UpdateCard();
        });
        _moneyDown = score->OnScoreDecreased.SubscribeScoped([this] {
            if (MiniOfferCard* c = card.get()) c->UpdateCard();
        });
    }
}

void MiniOfferPopup::OnCloseButtonClicked() {
    if (!IsOpen()) return;
    // This copy keeps the offer alive through the close, for the declined action after it.
    std::shared_ptr<IPopupOffer> offer = _offer;
    OnPopupClosed();
    if (offer) {
        if (OfferAction declined = offer->OnOfferDeclinedAction()) declined();
    }
}

void MiniOfferPopup::OnPopupClosed() {
    if (!IsOpen()) return;
    _claimed.Reset();
    _moneyUp.Reset();
    _moneyDown.Reset();
    PopupBase::OnPopupClosed();
}

}  // namespace Game
