#pragma once
// The four start and end upgrades. Each keeps a level, a count of levels granted by
// advertisements and a gift-taken flag in the save record of the scene's game manager, and
// publishes its effect through UpgradeValues:
//
//   kind                 saved level                   published value (event on upgrade)
//   StartUpgradeIncome   startUpgradeIncomeLevel       CurrentIncomeValue = value, unrounded
//   StartUpgradeLevel    startUpgradeLevelValueLevel   CurrentLevelValue = value rounded
//   EndUpgradeShield     endUpgradeShieldLevel         CurrentShieldValue = value rounded
//   EndUpgradePower      endUpgradePowerLevel          CurrentPowerValue = value rounded
// (advertisement levels start...RewardedLevel / end...RewardedLevel, gift flags
// ...FreebieCollected). Remote keys per kind: levels per advertisement (default 2), value
// and price curve overrides ("L,A,B"), gift settings (list of 2: switch, value).
//
// Levels only grow and saturate at the int32 limit. Income, Shield and Power also play the
// ball's level-up effect on an upgrade (the ball follows the Level upgrade's event itself).
// Without a game manager the level stays 0 and upgrades change nothing.

#include <memory>
#include <string_view>

#include "shell/save/active_save_data.h"
#include "upgrades/start/start_upgrade_base.h"

namespace Game {

struct StartUpgradeKindInfo {
    StartTypes type;
    int32_t ActiveSaveData::*level;
    int32_t ActiveSaveData::*rewardedLevels;
    bool ActiveSaveData::*freebieCollected;
    std::string_view rewardedCountKey;
    std::string_view valueCurveKey;
    std::string_view priceCurveKey;
    std::string_view freebieSettingsKey;
    // Stores the value for the current level in UpgradeValues; raises the kind's event.
    void (*publish)(const StartUpgradeBase& upgrade);
    void (*raise)();
    bool playsLevelUpEffect;
};

// A kind whose state lives in the save record (the four kinds below differ only in `info`).
class SavedStartUpgrade : public StartUpgradeBase {
public:
    explicit SavedStartUpgrade(const StartUpgradeKindInfo& info) : _info(info) {}
    const StartUpgradeKindInfo& info() const { return _info; }

    int GetRewardedUpgradeCount() const override;
    void SetCurve() override;
    void SetUpgradedValue() override;
    void Upgrade(int value = 1) override;
    int GetPrice(int level) const override;
    int GetLevel() const override;
    int ApplyRewardedUpgradeCount() override;
    bool SetFreebie(bool defaultBool, int defaultValue, int& newValue) override;
    bool IsFreebieCollected() const override;
    void SetFreebieCollect(bool status) override;

private:
    const StartUpgradeKindInfo& _info;
};

class StartUpgradeIncome final : public SavedStartUpgrade {
public:
    StartUpgradeIncome();
};
class StartUpgradeLevel final : public SavedStartUpgrade {
public:
    StartUpgradeLevel();
};
class EndUpgradeShield final : public SavedStartUpgrade {
public:
    EndUpgradeShield();
};
class EndUpgradePower final : public SavedStartUpgrade {
public:
    EndUpgradePower();
};

// The kind for `type`; null for a value outside the enumeration.
std::unique_ptr<StartUpgradeBase> CreateStartUpgrade(StartTypes type);

}  // namespace Game
