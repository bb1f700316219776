/*
 * Checks how the record keeps its upgrade list: setting a key removes its old entry and appends
 * the new one, so the list runs from the oldest write to the latest.
 */
#include "shell/save/active_save_data.h"

#include <gtest/gtest.h>

namespace {

using Game::ActiveSaveData;
using Game::UpgradeSaveData;

std::vector<std::string> Keys(const ActiveSaveData& data) {
    std::vector<std::string> keys;
    for (const auto& upgrade : data.allUpgradeSaveDataList) keys.push_back(upgrade.upgradeKeyName);
    return keys;
}

TEST(ActiveSaveDataTest, SetUpgradeKeepsOneEntryPerKeyWithTheLatestLast) {
    ActiveSaveData data;
    data.SetUpgrade({"income", 1, 1});
    data.SetUpgrade({"start", 2, 0});
    data.SetUpgrade({"shield", 1, 0});
    data.SetUpgrade({"income", 3, 2});

    EXPECT_EQ(Keys(data), (std::vector<std::string>{"start", "shield", "income"}));
    EXPECT_EQ(data.allUpgradeSaveDataList.back(), UpgradeSaveData("income", 3, 2));

    // shield and start leave their old places, income stays in front, and the three given entries
    // follow in the order given.
    data.SetAllUpgrades({{"shield", 4, 4}, {"power", 1, 1}, {"start", 5, 5}});
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"income", "shield", "power", "start"}));
    EXPECT_EQ(data.allUpgradeSaveDataList[1].upgradeLevel, 4);

    // Saving the list into itself changes nothing but the order it was given in.
    data.SetAllUpgrades(data.allUpgradeSaveDataList);
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"income", "shield", "power", "start"}));
    // The argument is an element of the list being changed, so its value must outlast the removal
    // of the old entry.
    data.SetUpgrade(data.allUpgradeSaveDataList.front());
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"shield", "power", "start", "income"}));
}

}  // namespace
