#pragma once
// OfferCardBase: a card that shows one IPopupOffer (not owned: the popup hosting the card keeps
// the offer alive while it is open). ShowOffer(offer) puts the picture, the name, the purchase
// type and the countdown text (hidden for 0 or less) on the card and sets its buttons; the
// price, the money check and the advertisement count come from the offer. Both the centred
// offer card (OfferCard) and the mini offer's card build on it.

#include <string>

#include "platform/core/ref.h"
#include "popups/cards/card_base.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Game {

class OfferCardBase : public CardBase {
public:
    platform::Ref<platform::ui::Image> offerImage;
    platform::Ref<platform::ui::Text> offerNameTextField;
    platform::Ref<platform::ui::Text> offerDurationTextField;

    IPopupOffer* CurrentPopupOffer() const { return _offer; }

    bool CanPurchaseWithMoney() const override;
    int RewardedCountToUnlock() const override;
    int PriceValue() const override;
    // The current money covers the price.
    bool TryPurchase() const override;
    std::string GetCardName() const override;

    void ChangeOfferImage(const std::string& sprite);
    void ChangeOfferNameText(const std::string& text);

protected:
    void ShowOffer(IPopupOffer* offer);
    // Takes the price from the money and saves it; false (nothing taken) when it is not covered.
    bool TakePrice();
    // Sends `event` with "name" = the offer's name.
    void SendNamed(std::string_view event, const std::string& name) const;

    IPopupOffer* _offer = nullptr;
};

}  // namespace Game
