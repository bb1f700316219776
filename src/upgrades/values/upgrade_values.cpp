/*
 * Defines the setter that also notifies, and the reset that returns the shared static values and
 * events to their initial state.
 */
#include "upgrades/values/upgrade_values.h"

namespace Game {

void UpgradeValues::ChangeCurrentExtraStartLevelValue(int32_t value) {
    // Stored before the event is raised, so a subscriber reading the value gets the new one.
    _currentExtraStartLevelValue = value;
    OnChangeCurrentExtraStartLevelAction.Raise();
}

void UpgradeValues::ResetForTesting() {
    _currentIncomeValue = kNeutralIncomeValue;
    _currentLevelValue = 0;
    _currentShieldValue = 0;
    _currentPowerValue = 0;
    _currentExtraStartLevelValue = 0;
    _enableSingleText = true;
    OnLevelValueChangedAction.Clear();
    OnShieldValueChangedAction.Clear();
    OnPowerValueChangedAction.Clear();
    OnIncomeValueChangedAction.Clear();
    OnChangeCurrentExtraStartLevelAction.Clear();
    OnStartUpgradePurchased.Clear();
    OnReviveAction.Clear();
}

}  // namespace Game
