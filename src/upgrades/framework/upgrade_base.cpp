/*
 * Keeps an upgrade's level, its cost and its saved entry in step. A purchase goes through
 * OnUpgraded, which raises the level, recomputes the cost from it and writes level and purchase
 * count to the manager's save record. UpgradeSpeed adds a value read from a curve, which it
 * evaluates again after the base class has done its part.
 */
#include "upgrades/framework/upgrade_base.h"

#include <algorithm>
#include <cmath>

#include "shell/save/active_save_data.h"
#include "upgrades/framework/upgrade_manager.h"

namespace Game {

// The copy shares the manager pointer, but the start and end events are not in the list, so it
// does not take over their subscribers.
UpgradeBase::UpgradeBase(const UpgradeBase& other)
    : _settings(other._settings),
      _levelContainer(other._levelContainer),
      _currentCost(other._currentCost),
      _isActive(other._isActive),
      _globalMultiplier(other._globalMultiplier),
      _manager(other._manager) {}

int UpgradeBase::CurrentUpgradeLevel() const {
    // A stored level of 12 with a maximum of 10 counts as 10.
    return std::min(_levelContainer, _settings.maxReachableLevel);
}

std::optional<UpgradeSaveData> UpgradeBase::GetSave() const {
    return _manager ? _manager->GetUpgradeSaveData(*this) : std::nullopt;
}

UpgradeBase* UpgradeBase::GetClone() const {
    return _manager ? _manager->GetUpgradeClone(UpgradeKeyName()) : nullptr;
}

void UpgradeBase::StoreEntry(int level, int purchaseCount) {
    // Without a manager or a save record nothing is stored.
    if (ActiveSaveData* record = _manager ? _manager->Record() : nullptr) {
        record->SetUpgrade(UpgradeSaveData(UpgradeKeyName(), level, purchaseCount));
    }
}

void UpgradeBase::CalculateCost() {
    // The cost grows linearly with the capped level: start 100, multiplier 50 and level 3 give
    // 250, and a global multiplier of 2 makes that 500.
    _currentCost = _settings.startCost + static_cast<float>(_settings.costMultiplier) *
                                             static_cast<float>(CurrentUpgradeLevel());
    if (_settings.hasGlobalMultiplier) _currentCost *= _globalMultiplier;
}

void UpgradeBase::OnUpgradeInit() {
    if (CurrentUpgradeLevel() > 0) ChangeUpgradeText(GetNameText());
}

void UpgradeBase::OnUpgraded() {
    // At the maximum level nothing happens, and neither event is raised.
    if (_levelContainer >= _settings.maxReachableLevel) return;
    OnUpgradedStart.Raise();
    if (_manager && _manager->Record()) {
        // Runs while _levelContainer and _currentCost still hold their values from before the
        // purchase.
        _manager->SettleMoneyForSave();
        _levelContainer = std::min(_levelContainer + 1, _settings.maxReachableLevel);
        CalculateCost();
        const std::optional<UpgradeSaveData> saved = GetSave();
        // The first purchase has no saved entry and counts as 1.
        const int purchases = saved ? saved->upgradePurchaseCount + 1 : 1;
        StoreEntry(CurrentUpgradeLevel(), purchases);
    }
    OnUpgradedEnd.Raise();
    ChangeUpgradeText(GetNameText());
}

void UpgradeBase::ApplyUpgradeFromSave() {
    if (!_settings.isTemporaryForSession) return;
    const std::optional<UpgradeSaveData> saved = GetSave();
    // The saved level goes back to 0 while the purchase count is carried over.
    StoreEntry(0, saved ? saved->upgradePurchaseCount : 0);
}

void UpgradeBase::ResetUpgrade() {
    // Upgrades not marked resettable keep their saved level.
    if (!_settings.isResettable) return;
    const std::optional<UpgradeSaveData> saved = GetSave();
    StoreEntry(0, saved ? saved->upgradePurchaseCount : 0);
}

void UpgradeSpeed::EvaluateValue() {
    _value = _speedCurve.Evaluate(static_cast<float>(CurrentUpgradeLevel()));
    // Halves round away from zero, so 2.5 becomes 3.
    if (_roundToInt) _value = std::round(_value);
}

void UpgradeSpeed::OnUpgraded() {
    UpgradeBase::OnUpgraded();
    // Must follow the base call, which raises the level the curve is read at.
    EvaluateValue();
}

void UpgradeSpeed::ApplyUpgradeFromSave() {
    UpgradeBase::ApplyUpgradeFromSave();
    EvaluateValue();
}

}  // namespace Game
