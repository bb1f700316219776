/*
 * Implements the upgrade kinds as one shared class driven by a constant table per kind, which
 * names the save fields, the remote keys and the functions that publish and announce the value.
 * Each call looks up the save record afresh through the game manager, so the upgrade objects hold
 * no level of their own. Upgrade and ApplyRewardedUpgradeCount change the record in memory and
 * leave saving to the caller, whereas SetFreebieCollect saves at once.
 */
#include "upgrades/start/start_upgrade_kinds.h"

#include <cmath>

#include "player/player_manager.h"
#include "remote/general_helper_remote.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level_game_manager.h"
#include "upgrades/values/upgrade_values.h"
#include "util/saturating.h"

namespace Game {

namespace {

// Points into the game manager's own save data, so writes through it change the live record. Null
// without a manager; callers then fall back to neutral results.
ActiveSaveData* Record() {
    ILevelGameManager* gm = ILevelGameManager::Find();
    return gm ? &gm->SaveData() : nullptr;
}

// The tables are filled by position and must follow the member order of StartUpgradeKindInfo. The
// two level fields share a type, as do the four keys, so swapping them would still compile. Income
// publishes the float value to keep its fraction; the other kinds publish the integer from
// GetValue.
const StartUpgradeKindInfo kIncome{
    StartTypes::Income,
    &ActiveSaveData::startUpgradeIncomeLevel,
    &ActiveSaveData::startIncomeRewardedLevel,
    &ActiveSaveData::startIncomeFreebieCollected,
    RemoteKeys::StartUpgradeIncomeValueRewardedCount,
    RemoteKeys::StartUpgradeIncomeOverrideValueCurve,
    RemoteKeys::StartUpgradeIncomeOverridePriceCurve,
    RemoteKeys::StartUpgradeIncomeValueFreebieSettings,
    [](const StartUpgradeBase& u) { UpgradeValues::ChangeCurrentIncomeValue(u.GetValueFloat()); },
    UpgradeValues::FireOnIncomeValueChanged,
    true,
};
// The last entry is false so that Upgrade does not play the level-up effect itself; for this kind
// the ball reacts to the event.
const StartUpgradeKindInfo kLevel{
    StartTypes::Level,
    &ActiveSaveData::startUpgradeLevelValueLevel,
    &ActiveSaveData::startValueRewardedLevel,
    &ActiveSaveData::startLevelFreebieCollected,
    RemoteKeys::StartUpgradeLevelValueRewardedCount,
    RemoteKeys::StartUpgradeLevelOverrideValueCurve,
    RemoteKeys::StartUpgradeLevelOverridePriceCurve,
    RemoteKeys::StartUpgradeLevelValueFreebieSettings,
    [](const StartUpgradeBase& u) { UpgradeValues::ChangeCurrentLevelValue(u.GetValue()); },
    UpgradeValues::FireOnLevelValueChanged,
    false,
};
const StartUpgradeKindInfo kShield{
    StartTypes::Shield,
    &ActiveSaveData::endUpgradeShieldLevel,
    &ActiveSaveData::endShieldedRewardedLevel,
    &ActiveSaveData::endShieldFreebieCollected,
    RemoteKeys::EndUpgradeShieldValueRewardedCount,
    RemoteKeys::EndUpgradeShieldOverrideValueCurve,
    RemoteKeys::EndUpgradeShieldOverridePriceCurve,
    RemoteKeys::EndUpgradeShieldValueFreebieSettings,
    [](const StartUpgradeBase& u) { UpgradeValues::ChangeCurrentShieldValue(u.GetValue()); },
    UpgradeValues::FireOnShieldValueChanged,
    true,
};
const StartUpgradeKindInfo kPower{
    StartTypes::Power,
    &ActiveSaveData::endUpgradePowerLevel,
    &ActiveSaveData::endPowerRewardedLevel,
    &ActiveSaveData::endPowerFreebieCollected,
    RemoteKeys::EndUpgradePowerValueRewardedCount,
    RemoteKeys::EndUpgradePowerOverrideValueCurve,
    RemoteKeys::EndUpgradePowerOverridePriceCurve,
    RemoteKeys::EndUpgradePowerValueFreebieSettings,
    [](const StartUpgradeBase& u) { UpgradeValues::ChangeCurrentPowerValue(u.GetValue()); },
    UpgradeValues::FireOnPowerValueChanged,
    true,
};

}  // namespace

// The base keeps only a reference to the table, so a table must outlive its upgrades; these have
// static storage.
StartUpgradeIncome::StartUpgradeIncome() : SavedStartUpgrade(kIncome) {}
StartUpgradeLevel::StartUpgradeLevel() : SavedStartUpgrade(kLevel) {}
EndUpgradeShield::EndUpgradeShield() : SavedStartUpgrade(kShield) {}
EndUpgradePower::EndUpgradePower() : SavedStartUpgrade(kPower) {}

std::unique_ptr<StartUpgradeBase> CreateStartUpgrade(StartTypes type) {
    switch (type) {
        case StartTypes::Income: return std::make_unique<StartUpgradeIncome>();
        case StartTypes::Level: return std::make_unique<StartUpgradeLevel>();
        case StartTypes::Shield: return std::make_unique<EndUpgradeShield>();
        case StartTypes::Power: return std::make_unique<EndUpgradePower>();
    }
    // Reached when an integer outside the enumeration was cast to StartTypes.
    // StartUpgradeButton::Build then stops early and the button stays without an upgrade.
    return nullptr;
}

int SavedStartUpgrade::GetRewardedUpgradeCount() const {
    return PublisherExtension::GetRemoteInt(_info.rewardedCountKey, 2);
}

// Works on the curves already handed over by Build, so it has to run after Build and before the
// value is published.
void SavedStartUpgrade::SetCurve() {
    GeneralHelper::SetRemoteCurve(_info.valueCurveKey, ValueCurve);
    GeneralHelper::SetRemoteCurve(_info.priceCurveKey, PriceCurve);
}

void SavedStartUpgrade::SetUpgradedValue() {
    _info.publish(*this);
}

// The level is written to the record first, because publishing works out the value from the
// current level. The event comes after publishing, so that its listeners read the new value.
void SavedStartUpgrade::Upgrade(int value) {
    ActiveSaveData* record = Record();
    if (!record) return;
    int32_t& level = record->*_info.level;
    // The reference writes straight into the record. A negative `value` cannot take the level
    // below 0: level 1 with -3 gives 0. A sum past the int32 limit stays at the limit.
    level = std::max(0, TavloCore::SaturatingAdd(level, value));
    _info.publish(*this);
    _info.raise();
    if (_info.playsLevelUpEffect) {
        if (PlayerManager* player = PlayerManager::Instance()) player->PlayLevelUpParticle();
    }
}

// Level 5 with 2 advertisement levels gives 5 - 2 + 1 = 4. The result can be negative, such as
// level 1 with 4 advertisement levels giving -2; StartUpgradeButton::GetPrice raises that to 0.
int SavedStartUpgrade::GetPrice(int level) const {
    const ActiveSaveData* record = Record();
    const int32_t rewarded = record ? record->*_info.rewardedLevels : 0;
    return TavloCore::SaturatingAdd(TavloCore::SaturatingAdd(level, -rewarded), 1);
}

int SavedStartUpgrade::GetLevel() const {
    const ActiveSaveData* record = Record();
    return record ? record->*_info.level : 0;
}

// Changes only the advertisement count; the caller must raise the level by the returned count as
// well, or the next price index drops. The count is returned even when there is no record to add
// it to.
int SavedStartUpgrade::ApplyRewardedUpgradeCount() {
    const int count = GetRewardedUpgradeCount();
    if (ActiveSaveData* record = Record()) {
        int32_t& rewarded = record->*_info.rewardedLevels;
        rewarded = TavloCore::SaturatingAdd(rewarded, count);
    }
    return count;
}

// The settings are keyed by position, 0 for the switch and 1 for the value. Each falls back to its
// own default, so a missing value does not disable a given switch.
bool SavedStartUpgrade::SetFreebie(bool defaultBool, int defaultValue, int& newValue) {
    const std::map<int, float> settings = GeneralHelper::SetRemoteVariables(_info.freebieSettingsKey, 2);
    bool enabled = defaultBool;
    newValue = defaultValue;
    if (auto on = settings.find(0); on != settings.end()) enabled = GeneralHelper::ConvertToBool(on->second);
    // NaN and infinity keep the default, as they have no integer form. Fractions are cut toward
    // zero: 4.9 gives 4 and -0.5 gives 0.
    if (auto gift = settings.find(1); gift != settings.end() && std::isfinite(gift->second)) {
        newValue = TavloCore::ClampToInt32(std::trunc(static_cast<double>(gift->second)));
    }
    FreebiePoint = newValue;
    return enabled;
}

bool SavedStartUpgrade::IsFreebieCollected() const {
    const ActiveSaveData* record = Record();
    return record && record->*_info.freebieCollected;
}

void SavedStartUpgrade::SetFreebieCollect(bool status) {
    ILevelGameManager* gm = ILevelGameManager::Find();
    if (!gm) return;
    gm->SaveData().*_info.freebieCollected = status;
    gm->SaveRecord();
}

}  // namespace Game
