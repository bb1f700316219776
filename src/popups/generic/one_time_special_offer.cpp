/*
 * Runs a mini offer that hands out extra start levels. Preparation wraps the claim action so that
 * a claim ends in the grant and scales the amount, and opening the popup prepares first, so either
 * entry point may come first. The open popup is held by a reference that opening and closing both
 * check.
 */
#include "popups/generic/one_time_special_offer.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "popups/framework/popup_manager.h"
#include "popups/offers/mini_offer_popup.h"
#include "presentation/effects/play_fx.h"
#include "shell/level/level_game_manager.h"
#include "shell/level/random_level_scaling.h"
#include "upgrades/values/upgrade_values.h"
#include "util/saturating.h"

namespace Game {

void OneTimeSpecialOffer::Start() { PrepareOnce(); }

void OneTimeSpecialOffer::PrepareOnce() {
    // A second pass would wrap the already wrapped action, granting twice per claim, and would
    // scale the value again.
    if (_prepared) return;
    _prepared = true;
    OfferAction authored = std::move(OnClaimedAction);
    OnClaimedAction = [this, authored] {
        if (authored) authored();
        Trigger();
    };
    if (ILevelGameManager* gameManager = ILevelGameManager::Find()) {
        value = GeneralHelper::ConvertToScaledScore(value, *gameManager, false);
    }
}

platform::GameObject* OneTimeSpecialOffer::GetMyObject() const { return &gameObject(); }

void OneTimeSpecialOffer::OpenPopup() {
    PrepareOnce();
    // An offer already showing is kept, so repeated calls never stack popups.
    if (MiniOfferPopup* open = _popup.get(); open && open->IsOpen()) return;
    _popup.Reset();
    PopupManager* manager = PopupManager::Instance();
    if (!manager) return;
    // The popup shares the offer without owning it: this component outlives its popup (both
    // belong to the scene, and ClosePopup runs on the first touch).
    std::shared_ptr<IPopupOffer> self(std::shared_ptr<IPopupOffer>{}, this);
    _popup.Reset(manager->OpenMiniOfferPopup(self));
}

void OneTimeSpecialOffer::ClosePopup() {
    if (MiniOfferPopup* open = _popup.get(); open && open->IsOpen()) open->OnPopupClosed();
    _popup.Reset();
}

void OneTimeSpecialOffer::Trigger(double targetValue) {
    PlayFx::ButtonPurchase();
    // Rounds halves away from zero, so 2.5 grants 3; the sum with the levels already held
    // saturates instead of wrapping.
    const int32_t extra = TavloCore::ClampToInt32(std::round(targetValue));
    UpgradeValues::ChangeCurrentExtraStartLevelValue(
        TavloCore::SaturatingAdd(UpgradeValues::CurrentExtraStartLevelValue(), extra));
}

}  // namespace Game
