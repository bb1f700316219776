/*
 * Presents an upgrade as an offer by reading its answers from the upgrade and hooking the claim to
 * Apply. Without an upgrade the answers fall back to empty, None or 0, and a claim does nothing.
 */
#include "popups/offers/upgrade_popup_offer.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "shell/level/level_game_manager.h"
#include "upgrades/framework/upgrade_base.h"

namespace Game {

UpgradePopupOffer::UpgradePopupOffer(UpgradeBase* upgrade) : _upgrade(upgrade) {
    // The action captures this, so it must not outlive the offer.
    OnClaimedAction = [this] { Apply(); };
}

void UpgradePopupOffer::Apply() {
    if (!_upgrade) return;
    // The upgrade comes before the save, so the record holds the new level.
    _upgrade->OnUpgraded();
    if (ILevelGameManager* gameManager = ILevelGameManager::Find()) gameManager->SaveRecord();
}

std::string UpgradePopupOffer::GetOfferSprite() const {
    return _upgrade ? _upgrade->settings().upgradeSprite : std::string();
}

RewardedPopupButtonPurchaseType UpgradePopupOffer::GetRewardedPopupPurchaseType() const {
    return _upgrade ? static_cast<RewardedPopupButtonPurchaseType>(_upgrade->RewardedPopupPurchaseType())
                    : RewardedPopupButtonPurchaseType::None;
}

int32_t UpgradePopupOffer::GetRewardedCountToUnlock() const { return _upgrade ? _upgrade->RewardedCountToUnlock() : 0; }

int32_t UpgradePopupOffer::GetPurchaseMoneyAmount() const {
    if (!_upgrade) return 0;
    // Recalculated on each read, then rounded with halves away from zero: 12.5 gives 13.
    _upgrade->CalculateCost();
    return static_cast<int32_t>(std::lround(_upgrade->CurrentCost()));
}

platform::GameObject* AuthoredPopupOffer::GetMyObject() const { return &gameObject(); }

}  // namespace Game
