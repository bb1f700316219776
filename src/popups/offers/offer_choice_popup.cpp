/*
 * Runs the choice popup's buttons while it is open. SetUpgrade builds and shows them, then
 * subscribes to score changes and start-upgrade purchases; closing drops those subscriptions.
 * Upgrade grants levels from outside, under a flag that keeps the grant from counting as the
 * player's purchase.
 */
#include "popups/offers/offer_choice_popup.h"

#include "platform/scene/game_object.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/start/start_upgrade_button.h"
#include "upgrades/values/upgrade_values.h"

namespace Game {

void OfferChoicePopup::SetUpgrade() {
    for (const auto& ref : buttonList) {
        if (StartUpgradeButton* button = ref.get()) {
            button->Build();
            button->gameObject().SetActive(true);
        }
    }
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        _moneyUp = score->OnScoreIncreased.SubscribeScoped([this] { UpdateUpgradeCards(); });
        _moneyDown = score->OnScoreDecreased.SubscribeScoped([this] { UpdateUpgradeCards(); });
    }
    // The purchase event is static, not tied to this popup's buttons, so the handler itself checks
    // for an open popup and no grant in progress.
    _purchased = UpgradeValues::OnStartUpgradePurchased.SubscribeScoped([this] {
        if (!_grantingOffer && IsOpen()) MarkAccepted();
    });
}

void OfferChoicePopup::UpdateUpgradeCards() {
    for (const auto& ref : buttonList) {
        if (StartUpgradeButton* button = ref.get()) button->CheckChange();
    }
}

void OfferChoicePopup::Upgrade(StartTypes targetType, int value) {
    for (const auto& ref : buttonList) {
        StartUpgradeButton* button = ref.get();
        if (!button || button->StartType() != targetType) continue;
        // Raised only around the upgrade call, so a purchase event fired during it does not mark
        // the offer accepted.
        _grantingOffer = true;
        button->Upgrade(value);
        _grantingOffer = false;
        button->CheckChange();
        return;
    }
}

void OfferChoicePopup::OnPopupClosed() {
    if (!IsOpen()) return;
    _moneyUp.Reset();
    _moneyDown.Reset();
    _purchased.Reset();
    PopupBase::OnPopupClosed();
}

}  // namespace Game
