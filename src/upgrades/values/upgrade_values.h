#pragma once
// UpgradeValues: the current effect of the start and end upgrades, for the whole process.
//
//   CurrentIncomeValue            factor on the money of every passed bonus wall
//   CurrentLevelValue             extra start number level (start-level upgrade)
//   CurrentShieldValue            level-end shields of the player's ball and of the racers
//   CurrentPowerValue             free power walls of the alternative bonus stage
//   CurrentExtraStartLevelValue   extra start level of the one-time special offer; back to 0
//                                 when a level is won
//   EnableSingleText              the ball's number label uses its colourized look in races
//
// The Change... setters only store the value; whoever changes a value raises the matching
// event through its Fire... method (the upgrade buttons do both). The one exception is
// ChangeCurrentExtraStartLevelValue, which stores and then raises
// OnChangeCurrentExtraStartLevelAction, even when the value did not change.
//
// Before any upgrade has published its value the income factor is 1 (money as earned) and
// every count is 0. Nothing here is saved: the upgrades rebuild the values from their own
// saved levels. Main thread only.

#include <cstdint>

#include "platform/events/event.h"

namespace Game {

class UpgradeValues {
public:
    static constexpr float kNeutralIncomeValue = 1.0f;

    static float CurrentIncomeValue() { return _currentIncomeValue; }
    static int32_t CurrentLevelValue() { return _currentLevelValue; }
    static int32_t CurrentShieldValue() { return _currentShieldValue; }
    static int32_t CurrentPowerValue() { return _currentPowerValue; }
    static int32_t CurrentExtraStartLevelValue() { return _currentExtraStartLevelValue; }
    static bool EnableSingleText() { return _enableSingleText; }

    static void ChangeCurrentIncomeValue(float value) { _currentIncomeValue = value; }
    static void ChangeCurrentLevelValue(int32_t value) { _currentLevelValue = value; }
    static void ChangeCurrentShieldValue(int32_t value) { _currentShieldValue = value; }
    static void ChangeCurrentPowerValue(int32_t value) { _currentPowerValue = value; }
    static void ChangeCurrentExtraStartLevelValue(int32_t value);
    static void SetEnableSingleText(bool enable) { _enableSingleText = enable; }

    // Raised by the start-level upgrade; the player's ball and the racers follow it.
    static inline platform::Event<> OnLevelValueChangedAction;
    // Raised by the shield end upgrade; the level-end shields follow it.
    static inline platform::Event<> OnShieldValueChangedAction;
    // Raised by the power end upgrade; the alternative bonus stage recounts its free walls.
    static inline platform::Event<> OnPowerValueChangedAction;
    // Raised by the income start upgrade.
    static inline platform::Event<> OnIncomeValueChangedAction;
    // Raised by ChangeCurrentExtraStartLevelValue.
    static inline platform::Event<> OnChangeCurrentExtraStartLevelAction;
    // Raised by every start or end upgrade purchase.
    static inline platform::Event<> OnStartUpgradePurchased;
    // Raised by the revive button's reward.
    static inline platform::Event<> OnReviveAction;

    static void FireOnLevelValueChanged() { OnLevelValueChangedAction.Raise(); }
    static void FireOnShieldValueChanged() { OnShieldValueChangedAction.Raise(); }
    static void FireOnPowerValueChanged() { OnPowerValueChangedAction.Raise(); }
    static void FireOnIncomeValueChanged() { OnIncomeValueChangedAction.Raise(); }
    static void FireOnStartUpgradePurchased() { OnStartUpgradePurchased.Raise(); }
    static void FireOnRevive() { OnReviveAction.Raise(); }

    // Puts every value back to its start-of-process value and drops every subscriber, so
    // that a test starts as a fresh process would. The game never calls it.
    static void ResetForTesting();

private:
    static inline float _currentIncomeValue = kNeutralIncomeValue;
    static inline int32_t _currentLevelValue = 0;
    static inline int32_t _currentShieldValue = 0;
    static inline int32_t _currentPowerValue = 0;
    static inline int32_t _currentExtraStartLevelValue = 0;
    static inline bool _enableSingleText = true;
};

}  // namespace Game
