#pragma once
// OneTimeSpecialOffer: the always-present mini offer of the start screen ("+" value extra
// start levels for one rewarded view). The popup manager holds it; the level opens it once the
// advertisements are ready and closes it on the first touch.
//   Start()      the claim runs Trigger(); value is scaled by the game's economy scaling
//   OpenPopup()  opens the mini-offer popup for itself when none is open
//   ClosePopup() closes the open one (a close with a reward pending pays nothing)
//   Trigger(v)   the button-purchase effect, then v (rounded) more extra start levels

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "popups/cards/popup_offer.h"

namespace Game {

class MiniOfferPopup;

class OneTimeSpecialOffer : public platform::Component, public ActionPopupOffer {
public:
    int64_t value = 10;
    std::string offerSprite;
    std::string offerName;

    void Start() override;

    void OpenPopup();
    void ClosePopup();
    void Trigger() { Trigger(static_cast<double>(value)); }
    void Trigger(double targetValue);
    MiniOfferPopup* CurrentMiniOfferPopup() const { return _popup.get(); }

    std::string GetOfferName() const override { return "+" + std::to_string(value); }
    std::string GetOfferSprite() const override { return offerSprite; }
    platform::GameObject* GetMyObject() const override;
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override {
        return RewardedPopupButtonPurchaseType::Single;
    }

private:
    void PrepareOnce();

    bool _prepared = false;
    platform::Ref<MiniOfferPopup> _popup;
};

}  // namespace Game
