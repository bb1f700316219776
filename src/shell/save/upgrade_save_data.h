#pragma once
// Saved state of one upgrade, identified by its key name.

#include <cstdint>
#include <string>
#include <utility>

namespace Game {

struct UpgradeSaveData {
    std::string upgradeKeyName;
    int32_t upgradeLevel = 0;
    int32_t upgradePurchaseCount = 0;

    UpgradeSaveData() = default;  // for reading saved lists
    UpgradeSaveData(std::string keyName, int32_t level, int32_t purchaseCount)
        : upgradeKeyName(std::move(keyName)), upgradeLevel(level), upgradePurchaseCount(purchaseCount) {}

    bool operator==(const UpgradeSaveData&) const = default;

    // Saved members in file order (see save_record_json.h).
    template <class Self, class Visitor>
    static void VisitSaveFields(Self& record, Visitor&& visit) {
        visit("upgradeKeyName", record.upgradeKeyName);
        visit("upgradeLevel", record.upgradeLevel);
        visit("upgradePurchaseCount", record.upgradePurchaseCount);
    }
};

}  // namespace Game
