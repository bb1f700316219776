/*
 * Runs a CosmeticManager on a small catalogue, a scoped data folder and a remote configuration
 * that tests can override. A test first prepares the saved record, the overrides or the level,
 * then starts the manager, which combines them with the catalogue and writes its own save.
 * Afterwards the test acts through the manager and checks both its answers and the record read
 * back from disk. The game manager's level number counts completed levels, so the level being
 * played is one higher.
 */
#include "cosmetics/manager/cosmetic_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/storage_test_folder.h"
#include "remote/publisher_extension.h"
#include "support/recording_game_manager.h"

namespace {

using Game::CosmeticManager;
using Game::CosmeticResources;
using testing::ElementsAre;

// The rewards are listed out of level order, 7 before 3, so that sorting by level can be told from
// keeping the list order. Hidden is neither available nor showed, which gives the store list
// something to leave out.
constexpr const char* kCostumes = R"({"defaultCostumeData": "Base", "costumeDataList": [
  {"cosmeticName": "Base", "flags": {"allowed": true, "purchased": true, "available": true, "showed": true, "unlocked": true}},
  {"cosmeticName": "Red", "cost": 100, "flags": {"allowed": true, "available": true, "showed": true, "priced": true}},
  {"cosmeticName": "Blue", "endGameReward": true, "endGameRewardOrder": 7,
   "flags": {"allowed": true, "available": true, "showed": true, "free": true}},
  {"cosmeticName": "Green", "endGameReward": true, "endGameRewardOrder": 3,
   "flags": {"allowed": true, "available": true, "showed": true, "free": true}},
  {"cosmeticName": "Hidden", "cost": 10, "flags": {"allowed": true, "priced": true}}]})";
// The crown's level 5 lies between the costume rewards at 3 and 7, so finding the next reward has
// to look through both lists.
constexpr const char* kAccessories = R"({"defaultAccessoryData": "None", "accessoryDataList": [
  {"cosmeticName": "None", "isCreated": false,
   "flags": {"allowed": true, "purchased": true, "available": true, "showed": true, "unlocked": true}},
  {"cosmeticName": "Hat", "cost": 50, "flags": {"allowed": true, "available": true, "showed": true, "priced": true}},
  {"cosmeticName": "Crown", "endGameReward": true, "endGameRewardOrder": 5,
   "flags": {"allowed": true, "available": true, "showed": true, "free": true}}]})";

// Parses the texts anew on each call, so a second manager in the same test does not share entries
// with the first.
std::shared_ptr<const CosmeticResources> TestResources() {
    auto resources = std::make_shared<CosmeticResources>();
    resources->costumeContainer = CosmeticResources::ParseCostumes(kCostumes, "costumes").value();
    resources->accessoryContainerContainer = CosmeticResources::ParseAccessories(kAccessories, "accessories").value();
    return resources;
}

std::vector<std::string> Names(const auto& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->cosmeticName);
    return names;
}

class CosmeticManagerTest : public testing::Test {
protected:
    // The caches are cleared after the remote configuration is installed, so that nothing kept
    // from an earlier test answers in its place.
    void SetUp() override {
        platform::RemoteConfig::SetCurrent(&remote);
        Game::PublisherExtension::ResetCachesForTesting();
        gameManager = &runtime.scene().CreateGameObject("GameManager").AddComponent<testing_support::RecordingGameManager>();
    }
    void TearDown() override {
        Game::PublisherExtension::ResetCachesForTesting();
        // The remote configuration is a member of this fixture and dies with it, so the global
        // pointer to it has to be dropped here.
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    // A new manager at `levelNumber` (completed levels), past its catch-up.
    CosmeticManager& Start(int levelNumber = 0) {
        gameManager->record.levelNumber = levelNumber;
        // Cleared again because a test may have set overrides since SetUp, and the manager must
        // see those.
        Game::PublisherExtension::ResetCachesForTesting();
        manager = &runtime.scene().CreateGameObject("Cosmetics").AddComponent<CosmeticManager>();
        runtime.Step();
        manager->Initialize(gameManager, TestResources());
        runtime.StepFrames(12);
        return *manager;
    }
    // Loads through a save manager of its own, so tests see what is on disk and not what the
    // manager holds in memory. Without a readable record it gives an empty one.
    Game::CosmeticSaveData Saved() const {
        return Game::CosmeticLocalDiskSaveManager().Load().record.value_or(Game::CosmeticSaveData{});
    }

    platform::Runtime runtime;
    storage_test::ScopedDataFolder folder;
    platform::RemoteConfig remote;
    testing_support::RecordingGameManager* gameManager = nullptr;
    CosmeticManager* manager = nullptr;
};

TEST_F(CosmeticManagerTest, FreshInstallWearsTheDefaultsAndSavesOneEntryPerItem) {
    CosmeticManager& cosmetics = Start();
    EXPECT_EQ(cosmetics.GetCurrentCostumeData()->cosmeticName, "Base");
    EXPECT_EQ(cosmetics.GetCurrentAccessoryData()->cosmeticName, "None");
    const Game::CosmeticSaveData saved = Saved();
    // The fields after the name are purchased, showed and unlocked. Red is merely on show,
    // "0,1,0", and Hidden has none of the three; the entries follow the catalogue's order.
    EXPECT_THAT(saved.CostumeList, ElementsAre("Base,1,1,1/", "Red,0,1,0/", "Blue,0,1,0/", "Green,0,1,0/", "Hidden,0,0,0/"));
    EXPECT_THAT(saved.AccessoryList, ElementsAre("None,1,1,1/", "Hat,0,1,0/", "Crown,0,1,0/"));
    EXPECT_EQ(saved.CurrentCostume, "Base");
    EXPECT_EQ(saved.LastUnlockedCosmeticLevel, 0);
    // The two defaults, Base and None, are owned from the start.
    EXPECT_EQ(cosmetics.OwnedCount(), 2);
}

TEST_F(CosmeticManagerTest, APurchasedEntryStaysAsSavedWhenTheRemoteNoLongerListsIt) {
    Game::CosmeticSaveData record;
    // Red is saved ahead of Base, against the catalogue's order, and the remote string below does
    // not mention it. Its entry must keep both its text and its place.
    record.CostumeList = {"Red,1,1,0/", "Base,1,1,1/"};
    record.CurrentCostume = "Red";
    ASSERT_TRUE(Game::CosmeticLocalDiskSaveManager().Save(record));
    // Blue is a free reward in the catalogue; its record here clears free, sets priced and asks
    // 70. The last field is the cost.
    remote.SetOverride("v1_shop_costume_property", "Base,1,0,1,0,0,0,0/Blue,1,0,1,0,0,1,70/");
    CosmeticManager& cosmetics = Start();
    const Game::CosmeticSaveData saved = Saved();
    ASSERT_GE(saved.CostumeList.size(), 2u);
    EXPECT_EQ(saved.CostumeList[0], "Red,1,1,0/");
    EXPECT_EQ(cosmetics.GetCurrentCostumeData()->cosmeticName, "Red");
    EXPECT_TRUE(cosmetics.GetSpecificCostumeData("Red")->flags.purchased);
    // A listed costume takes the remote price and flags; the one left out keeps its own.
    EXPECT_EQ(cosmetics.GetSpecificCostumeData("Blue")->cost, 70);
    EXPECT_TRUE(cosmetics.GetSpecificCostumeData("Blue")->flags.priced);
    EXPECT_FALSE(cosmetics.GetSpecificCostumeData("Blue")->flags.free);
    EXPECT_EQ(cosmetics.GetSpecificCostumeData("Red")->cost, 100);
    EXPECT_TRUE(cosmetics.GetSpecificCostumeData("Red")->flags.priced);
}

TEST_F(CosmeticManagerTest, ABrokenRemoteRecordIsSkippedAndTheRestApplies) {
    // The cost "cheap" is not a number, so the whole Red record is dropped and the catalogue's 100
    // stands. Hidden follows it and still applies: its cost goes from 10 to 20 and it becomes
    // available.
    remote.SetOverride("v1_shop_costume_property", "Red,1,0,1,0,0,1,cheap/Hidden,1,0,1,0,0,1,20/");
    testing::internal::CaptureStderr();
    CosmeticManager& cosmetics = Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Red"));
    EXPECT_EQ(cosmetics.GetSpecificCostumeData("Red")->cost, 100);
    EXPECT_EQ(cosmetics.GetSpecificCostumeData("Hidden")->cost, 20);
    EXPECT_TRUE(cosmetics.GetSpecificCostumeData("Hidden")->flags.available);
}

TEST_F(CosmeticManagerTest, CatchUpUnlocksPassedRewardsLaterWithoutMovingTheLastUnlockLevel) {
    gameManager->record.levelNumber = 6;
    // Built by hand because Start runs the catch-up frames itself, and this test needs to look
    // between Initialize and the catch-up.
    manager = &runtime.scene().CreateGameObject("Cosmetics").AddComponent<CosmeticManager>();
    runtime.Step();
    manager->Initialize(gameManager, TestResources());
    EXPECT_FALSE(manager->GetSpecificCostumeData("Green")->flags.unlocked);
    runtime.StepFrames(12);
    // With six levels completed, the rewards at 3 and 5 are behind the player and the one at 7 is
    // not. The last unlock level stays 0, as catching up does not count as a bonus unlock.
    EXPECT_TRUE(manager->GetSpecificCostumeData("Green")->flags.unlocked);
    EXPECT_TRUE(manager->GetSpesificAccessoryData("Crown")->flags.unlocked);
    EXPECT_FALSE(manager->GetSpecificCostumeData("Blue")->flags.unlocked);
    const Game::CosmeticSaveData saved = Saved();
    EXPECT_THAT(saved.CostumeList, testing::Contains("Green,0,1,1/"));
    EXPECT_THAT(saved.AccessoryList, testing::Contains("Crown,0,1,1/"));
    EXPECT_EQ(saved.LastUnlockedCosmeticLevel, 0);
}

TEST_F(CosmeticManagerTest, TheRewardLevelHasFullProgressAndItsBonusUnlockRecordsTheLevel) {
    CosmeticManager& cosmetics = Start(2);  // playing level 3
    ASSERT_FALSE(cosmetics.CheckOverMaxLevel());
    cosmetics.PrepareNextEndReward();
    ASSERT_TRUE(cosmetics.HasEndRewardCosmetic());
    EXPECT_EQ(cosmetics.CurrentEndRewardedCosmeticData()->cosmeticName, "Green");
    // Level 3 is the one Green is given for, so the progress is full while that level is being
    // played, not only after it.
    EXPECT_EQ(cosmetics.CurrentPercent(), 1.0f);
    EXPECT_EQ(cosmetics.GetEndRewardCosmeticData()->cosmeticName, "Green");
    cosmetics.UnlockEndRewardCosmetic();
    EXPECT_EQ(Saved().LastUnlockedCosmeticLevel, 3);
    // The unlocked entry is now the last in the list, although Hidden came last in the catalogue:
    // a changed entry moves to the end.
    EXPECT_THAT(Saved().CostumeList.back(), "Green,0,1,1/");

    gameManager->record.levelNumber = 3;  // playing level 4: half way from 3 to the crown at 5
    float percent = 0.0f;
    EXPECT_EQ(cosmetics.GetNextEndRewardedCosmeticData(percent)->cosmeticName, "Crown");
    // From the reward at 3 to the one at 5 there are two levels, and level 4 is one of them: (4 -
    // 3) / (5 - 3) = 0.5.
    EXPECT_FLOAT_EQ(percent, 0.5f);
    EXPECT_EQ(cosmetics.CurrentEndRewardCosmetic()->id, "Crown");
    // Seven completed levels mean level 8 is being played, one past the last reward at 7.
    gameManager->record.levelNumber = 7;
    EXPECT_TRUE(cosmetics.CheckOverMaxLevel());

    // Past the last reward the current one stays set, and a bonus stage unlocks nothing more.
    gameManager->record.levelNumber = 6;  // playing level 7, the blue costume's
    cosmetics.PrepareNextEndReward();
    cosmetics.UnlockEndRewardCosmetic();
    EXPECT_EQ(Saved().LastUnlockedCosmeticLevel, 7);
    gameManager->record.levelNumber = 8;
    ASSERT_TRUE(cosmetics.HasEndRewardCosmetic());
    cosmetics.UnlockEndRewardCosmetic();
    EXPECT_EQ(Saved().LastUnlockedCosmeticLevel, 7);
}

TEST_F(CosmeticManagerTest, WithoutRewardsEveryLevelIsPastTheLastReward) {
    // The second field switches a reward off, here for all three entries; their levels remain but
    // no longer count.
    remote.SetOverride("v1_shop_end_game_reward", "Green,0,3/Blue,0,7/Crown,0,5/");
    CosmeticManager& cosmetics = Start();
    EXPECT_TRUE(cosmetics.CheckOverMaxLevel());
    float percent = 0.0f;
    EXPECT_EQ(cosmetics.GetNextEndRewardedCosmeticData(percent), nullptr);
    // With no reward to head for, the progress is -1, which cannot be mistaken for the 0 of a real
    // reward not yet begun.
    EXPECT_EQ(percent, -1.0f);
}

TEST_F(CosmeticManagerTest, StoreListPutsTheDefaultFirstThenRewardsByLevelThenTheRest) {
    CosmeticManager& cosmetics = Start();
    // Green at level 3 comes before Blue at 7 although the catalogue lists them the other way
    // round, and Hidden is left out. Likewise the crown moves ahead of the hat.
    EXPECT_THAT(Names(cosmetics.GetCostumeDataList()), ElementsAre("Base", "Green", "Blue", "Red"));
    EXPECT_THAT(Names(cosmetics.GetAccessoryDataList()), ElementsAre("None", "Crown", "Hat"));
}

TEST_F(CosmeticManagerTest, BuyingAndWearingSaveAtOnceAndUnknownNamesChangeNothing) {
    CosmeticManager& cosmetics = Start();
    std::vector<std::string> worn;
    cosmetics.OnChangeCurrentCostume.Subscribe([&worn](const Game::CostumeData& data) { worn.push_back(data.cosmeticName); });
    // The raw text of the file is kept, so any change to the save made by the unknown name would
    // show, even in a field no other check reads.
    const std::string before = storage_test::ReadRaw(folder / "CosmeticSaveFile.tavlo");
    cosmetics.ChangeCurrentCostume("Nobody");
    EXPECT_TRUE(worn.empty());
    EXPECT_EQ(storage_test::ReadRaw(folder / "CosmeticSaveFile.tavlo"), before);

    cosmetics.PurchaseCostume(*cosmetics.GetSpecificCostumeData("Red"));
    cosmetics.ChangeCurrentCostume("Red");
    EXPECT_THAT(worn, ElementsAre("Red"));
    const Game::CosmeticSaveData saved = Saved();
    EXPECT_EQ(saved.CostumeList.back(), "Red,1,1,0/");
    // The old, unpurchased entry must be gone; otherwise the list would hold two records for one
    // name.
    EXPECT_EQ(std::count(saved.CostumeList.begin(), saved.CostumeList.end(), "Red,0,1,0/"), 0);
    EXPECT_EQ(saved.CurrentCostume, "Red");
    // Base, None and now Red.
    EXPECT_EQ(cosmetics.OwnedCount(), 3);

    // A new run wears what was saved and keeps the purchase through the catch-up.
    Start(9);
    EXPECT_EQ(manager->GetCurrentCostumeData()->cosmeticName, "Red");
    EXPECT_TRUE(manager->IsOwned(*manager->GetSpecificCostumeData("Red")));
    EXPECT_THAT(Saved().CostumeList, testing::Contains("Red,1,1,0/"));
}

TEST_F(CosmeticManagerTest, AnUnreadableSaveStartsANewRecordAndKeepsTheOldFile) {
    // The JSON stops before the closing bracket and brace, so it cannot be parsed, although the
    // Red entry in it looks complete. It must not be salvaged: the new record starts with Base
    // worn.
    storage_test::WriteRaw(folder / "CosmeticSaveFile.tavlo", "{\"CostumeList\": [\"Red,1,1,0/\"");
    testing::internal::CaptureStderr();
    CosmeticManager& cosmetics = Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("new record"));
    EXPECT_EQ(cosmetics.GetCurrentCostumeData()->cosmeticName, "Base");
    EXPECT_TRUE(std::filesystem::exists(folder / "CosmeticSaveFile.tavlo.corrupt-1"));
    // The old text is kept under the new name, while the save file itself again holds one entry
    // for each of the five costumes.
    EXPECT_EQ(Saved().CostumeList.size(), 5u);
}

}  // namespace
