#pragma once
// SpecialOfferPopup: the centred offer popup (types Offer, OfferCentered, OfferCentered2,
// OfferCentered3) showing one OfferCard for one IPopupOffer, which it keeps while open.
//   SetUpgrade(offer)  makes the card from offerCardPrefab under spawnRoot, shows the offer on
//                      it; the card's claim closes the popup; while open the price button
//                      follows the money
//   close button       closes, then runs the offer's declined action (never the claimed one)

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/cards/offer_card.h"
#include "popups/framework/popup_base.h"

namespace platform {
class GameObject;
class Transform;
}
namespace platform::ui {
class Text;
}

namespace Game {

class SpecialOfferPopup : public PopupBase {
public:
    platform::Ref<platform::GameObject> spawnRoot;  // the card is made under it
    std::function<OfferCard&(platform::Transform& parent)> offerCardPrefab;
    platform::Ref<platform::ui::Text> titleTextField;
    platform::Ref<platform::ui::Text> titleTextFieldShadow;
    platform::Ref<platform::ui::Text> descriptionTextField;

    void ChangeTitle(const std::string& title);
    virtual void SetUpgrade(std::shared_ptr<IPopupOffer> offer);
    void UpdateUpgradeCards();
    void UnregisterUpdateCard();
    void ChangeDescription(const std::string& description);

    IPopupOffer* CurrentPopupOffer() const { return _offer.get(); }
    OfferCard* CurrentCard() const { return _card.get(); }

    void OnCloseButtonClicked() override;
    void OnPopupClosed() override;

private:
    std::shared_ptr<IPopupOffer> _offer;
    platform::Ref<OfferCard> _card;
    platform::ScopedSubscription _claimed;
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
};

}  // namespace Game
