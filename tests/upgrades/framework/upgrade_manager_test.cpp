// The upgrade framework: remote price overrides, copies of the authored upgrades, saved
// levels, purchases and their cap.

#include "upgrades/framework/upgrade_manager.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/services/remote/remote_config.h"
#include "remote/publisher_extension.h"
#include "support/recording_game_manager.h"

namespace {

using Game::UpgradeBase;
using Game::UpgradeSettings;

// Drives the upgrade manager from authored upgrades through remote prices, copying, loading and
// buying. Each test gets its own remote config, installed as the current one, and a recording game
// manager that shows what was saved and how often money was settled. Overrides and extra authored
// upgrades have to be in place before Initialize, which makes the copies; LoadAllUpgrades then
// gives those copies their levels. The tests work on the copies, fetched by key.
class UpgradeManagerTest : public ::testing::Test {
protected:
    UpgradeManagerTest() {
        platform::RemoteConfig::SetCurrent(&remote);
        Game::PublisherExtension::ResetCachesForTesting();
    }
    ~UpgradeManagerTest() override {
        // The current config points at a member of this fixture, so it is cleared here before that
        // member is destroyed; otherwise the next user would follow a dangling pointer.
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }
    // An upgrade priced at start + perLevel x level, with the level counted up to maxLevel. It is
    // shared as const, so levels and costs can change only on the manager's copies.
    static std::shared_ptr<const UpgradeBase> Asset(const std::string& key, float start, int perLevel,
                                                    int maxLevel = 99) {
        UpgradeSettings settings;
        settings.upgradeKeyName = key;
        settings.startCost = start;
        settings.costMultiplier = perLevel;
        settings.maxReachableLevel = maxLevel;
        return std::make_shared<UpgradeBase>(settings);
    }
    Game::UpgradeManager& MakeManager() {
        auto& manager = runtime.scene().CreateGameObject("UpgradeManager").AddComponent<Game::UpgradeManager>();
        manager.allUpgradesList = {Asset("speed", 1, 1), Asset("income", 1, 1), Asset("capped", 10, 5, 2)};
        return manager;
    }

    platform::RemoteConfig remote;
    platform::Runtime runtime;
    // Declared after the runtime because its initializer creates an object in the runtime's scene,
    // and members are initialized in declaration order.
    testing_support::RecordingGameManager& gm =
        runtime.scene().CreateGameObject("GameManager").AddComponent<testing_support::RecordingGameManager>();
};

TEST_F(UpgradeManagerTest, RemotePriceItemsApplyOnlyWhenWellFormed) {
    struct Case {
        const char* text;
        std::map<std::string, std::pair<int, int>> prices;  // key -> start, per level
    };
    // An item counts only with exactly three fields, the last two whole numbers that fit an int;
    // 99999999999 is above 2147483647 and is dropped. Bad items are skipped one by one, blanks
    // around fields and empty items are tolerated, and the first of two items with the same key
    // wins.
    const std::vector<Case> cases = {
        {"speed,100,25/income,50,10", {{"speed", {100, 25}}, {"income", {50, 10}}}},
        {"", {}},
        {"   ", {}},
        {"speed,100/income,50,10,3", {}},
        {"speed,1.5,25/income,x,10", {}},
        {"speed,100,25/speed,7,7", {{"speed", {100, 25}}}},
        {"/ /speed, 100 ,25/", {{"speed", {100, 25}}}},
        {"income,99999999999,1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        remote.SetOverride("v0_override_upgrade_price_data", c.text);
        // Drops what was cached for the previous case, so that SetRemoteData reads the text just
        // set.
        Game::PublisherExtension::ResetCachesForTesting();
        Game::UpgradeManager manager;
        manager.SetRemoteData();
        // The size check is what catches a wrongly accepted item: with no expected prices the loop
        // below does not run at all.
        EXPECT_EQ(manager.UpgradeOverrideStartPriceData().size(), c.prices.size());
        for (const auto& [key, price] : c.prices) {
            EXPECT_EQ(manager.UpgradeOverrideStartPriceData().at(key), price.first);
            EXPECT_EQ(manager.UpgradeOverrideCostPerLevelPriceData().at(key), price.second);
        }
    }
}

TEST_F(UpgradeManagerTest, CopiesTakeTheOverriddenPricesAndSavedLevels) {
    remote.SetOverride("v0_override_upgrade_price_data", "speed,100,25");
    Game::UpgradeManager& manager = MakeManager();
    manager.Initialize();
    ASSERT_EQ(manager.AllUpgradesList().size(), 3u);
    // Initialize has already copied the three upgrades, so a second copying pass must find every
    // key taken.
    manager.CloneData();
    EXPECT_EQ(manager.AllUpgradesList().size(), 3u) << "a key is copied once";

    manager.LoadAllUpgrades({{"speed", 4, 2}});
    UpgradeBase* speed = manager.GetUpgradeClone("speed");
    ASSERT_NE(speed, nullptr);
    speed->CalculateCost();
    EXPECT_FLOAT_EQ(speed->CurrentCost(), 200.0f) << "100 + 25 x 4";
    // Three upgrades less the one saved entry for speed leaves income and capped to be added to
    // the record.
    EXPECT_EQ(gm.record.allUpgradeSaveDataList.size(), 2u) << "the upgrades without an entry got one";
    const auto income = manager.GetUpgradeSaveData(*manager.GetUpgradeClone("income"));
    ASSERT_TRUE(income.has_value());
    EXPECT_EQ(income->upgradePurchaseCount, 0);
    EXPECT_EQ(manager.GetUpgradeClone("none"), nullptr);
}

TEST_F(UpgradeManagerTest, PurchasesStoreTheLevelUpToTheCap) {
    Game::UpgradeManager& manager = MakeManager();
    manager.Initialize();
    manager.LoadAllUpgrades({});
    UpgradeBase* capped = manager.GetUpgradeClone("capped");
    int ends = 0;
    auto subscription = capped->OnUpgradedEnd.SubscribeScoped([&] { ++ends; });
    // Two purchases take the level from 0 to the cap of 2, which costs 10 + 5 x 2 = 20.
    capped->OnUpgraded();
    capped->OnUpgraded();
    EXPECT_EQ(capped->CurrentUpgradeLevel(), 2);
    EXPECT_FLOAT_EQ(capped->CurrentCost(), 20.0f);
    ASSERT_TRUE(capped->GetSave().has_value());
    EXPECT_EQ(capped->GetSave()->upgradeLevel, 2);
    EXPECT_EQ(capped->GetSave()->upgradePurchaseCount, 2);
    EXPECT_EQ(gm.moneySettled, 2) << "the money is settled before each purchase is stored";
    capped->OnUpgraded();
    EXPECT_EQ(ends, 2) << "at the cap a purchase does nothing";
    EXPECT_EQ(capped->GetSave()->upgradePurchaseCount, 2);

    // Level 7 would cost 10 + 5 x 7 = 45 without the cap; pricing stops at level 2, so the cost
    // stays 20.
    capped->SetUpgradeLevel(7);
    capped->CalculateCost();
    EXPECT_FLOAT_EQ(capped->CurrentCost(), 20.0f) << "a stored level above the cap is priced at the cap";
}

TEST_F(UpgradeManagerTest, CopiesKeepTheirKindAndAZoneKeepsACarriedOverPrice) {
    UpgradeSettings settings;
    settings.upgradeKeyName = "zone";
    settings.startCost = 10;
    settings.costMultiplier = 10;
    auto zone = std::make_shared<Game::UpgradeZone>(settings);
    zone->oldCurrentCost = 77.0f;
    Game::UpgradeManager& manager = MakeManager();
    // Added before Initialize, since the copies are made there.
    manager.allUpgradesList.push_back(zone);
    manager.Initialize();
    auto* copy = dynamic_cast<Game::UpgradeZone*>(manager.GetUpgradeClone("zone"));
    ASSERT_NE(copy, nullptr) << "the copy is a zone too";
    copy->SetUpgradeLevel(3);
    copy->CalculateCost();
    // The copy must have taken over the 77 as well: without it the cost would already be 40 here,
    // not an untouched 0.
    EXPECT_FLOAT_EQ(copy->CurrentCost(), 0.0f) << "a carried-over price is left alone";
    copy->oldCurrentCost = 0.0f;
    copy->CalculateCost();
    // With the carried-over price cleared, the usual formula applies: 10 + 10 x 3 = 40.
    EXPECT_FLOAT_EQ(copy->CurrentCost(), 40.0f);
}

}  // namespace
