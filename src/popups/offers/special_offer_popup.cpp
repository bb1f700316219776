/*
 * Shows a single offer on a card made afresh for each SetUpgrade call. The card's claim event
 * marks the popup accepted and closes it, while the close button closes it first and then
 * declines. Score changes refresh the card's price button until the popup closes.
 */
#include "popups/offers/special_offer_popup.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"

namespace Game {

void SpecialOfferPopup::ChangeTitle(const std::string& title) {
    if (platform::ui::Text* field = titleTextField.get()) field->SetText(title);
    if (platform::ui::Text* shadow = titleTextFieldShadow.get()) shadow->SetText(title);
}

void SpecialOfferPopup::SetUpgrade(std::shared_ptr<IPopupOffer> offer) {
    _offer = std::move(offer);
    // The previous card goes before the early return below, so without a prefab or root the popup
    // holds the new offer but no card.
    if (OfferCard* old = _card.get()) platform::Destroy(old->gameObject());
    _card.Reset();
    platform::GameObject* root = spawnRoot.get();
    if (!offerCardPrefab || !root) return;
    OfferCard& card = offerCardPrefab(root->transform());
    _card.Reset(&card);
    _claimed = card.OnOfferClaimed.SubscribeScoped([this] {
        MarkAccepted();
        OnPopupClosed();
    });
    card.SetOffer(_offer.get());
    card.UpdatePurchaseButton();
    // Shown last, once the offer and its button state are in place.
    card.gameObject().SetActive(true);
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        _moneyUp = score->OnScoreIncreased.SubscribeScoped([this] { UpdateUpgradeCards(); });
        _moneyDown = score->OnScoreDecreased.SubscribeScoped([this] { UpdateUpgradeCards(); });
    }
}

void SpecialOfferPopup::UpdateUpgradeCards() {
    if (OfferCard* card = _card.get()) card->UpdatePurchaseButton();
}

void SpecialOfferPopup::UnregisterUpdateCard() {
    _moneyUp.Reset();
    _moneyDown.Reset();
}

void SpecialOfferPopup::ChangeDescription(const std::string& description) {
    platform::ui::Text* field = descriptionTextField.get();
    if (!field) return;
    // A text of only spaces, tabs and newlines hides the field: " \n" hides it, " a" shows it.
    field->gameObject().SetActive(description.find_first_not_of(" \t\n") != std::string::npos);
    field->SetText(description);
}

void SpecialOfferPopup::OnCloseButtonClicked() {
    if (!IsOpen()) return;
    std::shared_ptr<IPopupOffer> offer = _offer;
    OnPopupClosed();
    if (offer) {
        if (OfferAction declined = offer->OnOfferDeclinedAction()) declined();
    }
}

// Only the subscriptions are dropped here; _offer and _card stay set until the next SetUpgrade
// replaces them.
void SpecialOfferPopup::OnPopupClosed() {
    if (!IsOpen()) return;
    _claimed.Reset();
    UnregisterUpdateCard();
    PopupBase::OnPopupClosed();
}

}  // namespace Game
