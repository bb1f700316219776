#pragma once
// OfferChoicePopup: the end-of-level choice popup (type OfferChoice) hosting the end-upgrade
// buttons (Shield, Power; buttonList). Persistent: built once (the game pre-builds it at
// start-up) and shown again at each won level.
//   SetUpgrade()         builds every button (prices and levels from the save) and shows it;
//                        while open the buttons follow the money (CheckChange)
//   Upgrade(type, n)     the first button of `type` upgrades by n (a generic offer's claim);
//                        no such button, nothing
// A purchase the player makes on a button marks the offer accepted (once per opening).

#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "popups/framework/popup_base.h"
#include "upgrades/start/start_upgrade_base.h"

namespace Game {

class StartUpgradeButton;

class OfferChoicePopup : public PopupBase {
public:
    std::vector<platform::Ref<StartUpgradeButton>> buttonList;

    void SetUpgrade();
    void Upgrade(StartTypes targetType, int value);
    void UpdateUpgradeCards();

    void OnPopupClosed() override;

private:
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
    platform::ScopedSubscription _purchased;
    bool _grantingOffer = false;
};

}  // namespace Game
