/*
 * Feeds a card from the offer it points to. ShowOffer copies the picture, name, purchase type and
 * duration onto the card, while price, required views and the money check are asked from the offer
 * each time they are needed. Without an offer those answers fall back to false or 0, and the name
 * to the object's own.
 */
#include "popups/cards/offer_card_base.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_events/tavlo_params.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/timing/time_helper.h"

namespace Game {

void OfferCardBase::ShowOffer(IPopupOffer* offer) {
    // Lowers the claimed flag even for a null offer, which otherwise only clears the pointer and
    // leaves the picture, texts and buttons as they were.
    SetCard();
    _offer = offer;
    if (!offer) return;
    ChangeOfferImage(offer->GetOfferSprite());
    ChangeOfferNameText(offer->GetOfferName());
    purchaseType = offer->GetRewardedPopupPurchaseType();
    if (platform::ui::Text* duration = offerDurationTextField.get()) {
        const int32_t seconds = offer->GetDuration();
        duration->gameObject().SetActive(seconds > 0);
        if (seconds > 0) duration->SetText(TimeHelper::ConvertSecondsToTimerString(seconds));
    }
    // Has to come last: it switches on purchaseType and asks _offer for the money option and the
    // required views.
    SetButtons();
}

bool OfferCardBase::CanPurchaseWithMoney() const { return _offer && _offer->CanPurchaseWithMoney(); }
int OfferCardBase::RewardedCountToUnlock() const { return _offer ? _offer->GetRewardedCountToUnlock() : 0; }
int OfferCardBase::PriceValue() const { return _offer ? _offer->GetPurchaseMoneyAmount() : 0; }

bool OfferCardBase::TryPurchase() const {
    const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
    return score && score->GameScore() >= PriceValue();
}

std::string OfferCardBase::GetCardName() const { return _offer ? _offer->GetOfferName() : CardBase::GetCardName(); }

// TryPurchase goes first, so TakeMoney is not reached when the price is not covered; money equal
// to the price is enough.
bool OfferCardBase::TakePrice() { return TryPurchase() && TakeMoney(PriceValue()); }

void OfferCardBase::SendNamed(std::string_view event, const std::string& name) const {
    PublisherEvents::TavloEvent(event, TavloParams::New().Set("name", name));
}

void OfferCardBase::ChangeOfferImage(const std::string& sprite) {
    // An empty sprite name keeps the picture already on the card.
    if (platform::ui::Image* image = offerImage.get(); image && !sprite.empty()) image->SetSprite(sprite);
}

void OfferCardBase::ChangeOfferNameText(const std::string& text) {
    if (platform::ui::Text* field = offerNameTextField.get()) field->SetText(text);
}

}  // namespace Game
