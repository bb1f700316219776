/*
 * Maintains the upgrade list by key; SetAllUpgrades passes each entry through SetUpgrade, so the
 * last duplicate in a batch wins.
 */
#include "shell/save/active_save_data.h"

#include <algorithm>

namespace Game {

void ActiveSaveData::SetUpgrade(const UpgradeSaveData& upgrade) {
    UpgradeSaveData entry = upgrade;  // `upgrade` may be an element of the list itself
    const auto sameKey = std::find_if(
        allUpgradeSaveDataList.begin(), allUpgradeSaveDataList.end(),
        [&entry](const UpgradeSaveData& saved) { return saved.upgradeKeyName == entry.upgradeKeyName; });
    // Erasing before appending moves a saved key to the end: A, B followed by A gives B, A.
    if (sameKey != allUpgradeSaveDataList.end()) allUpgradeSaveDataList.erase(sameKey);
    allUpgradeSaveDataList.push_back(std::move(entry));
}

void ActiveSaveData::SetAllUpgrades(std::vector<UpgradeSaveData> upgradeList) {
    for (const UpgradeSaveData& upgrade : upgradeList) SetUpgrade(upgrade);
}

}  // namespace Game
