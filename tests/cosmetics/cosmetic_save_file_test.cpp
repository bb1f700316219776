/*
 * Checks the cosmetic save manager against real files in a scoped folder, comparing raw bytes on
 * disk as well as the outcome that a load reports. A test either saves through the manager and
 * reads the bytes, or writes bytes and loads them. Loaded and RecoveredFromBackup come with a
 * record; NoFile and StartedNew come without one, so the outcome tells an absent file from an
 * unreadable one.
 */
#include "cosmetics/save/cosmetic_local_disk_save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/storage_test_folder.h"

namespace {

using Game::CosmeticLocalDiskSaveManager;
using Game::CosmeticSaveData;
using platform::LoadOutcome;

class CosmeticSaveFileTest : public testing::Test {
protected:
    // Stays the first member: file is built from it, and members are destroyed in reverse order,
    // so the folder outlives the manager.
    storage_test::ScopedDataFolder folder;
    CosmeticLocalDiskSaveManager manager;
    const std::filesystem::path file = folder / "CosmeticSaveFile.tavlo";
};

TEST_F(CosmeticSaveFileTest, NewRecordIsWrittenWithTheBomAndFiveMembersInOrder) {
    EXPECT_EQ(manager.GetInGameSaveDataPath(), file);
    EXPECT_EQ(manager.Load().outcome, LoadOutcome::NoFile);
    EXPECT_FALSE(manager.Load().record);
    ASSERT_TRUE(manager.Save(CosmeticSaveData{}));
    EXPECT_EQ(storage_test::ReadRaw(file),
              "\xEF\xBB\xBF{\"CostumeList\":[],\"CurrentCostume\":\"\",\"AccessoryList\":[],"
              "\"CurrentAccessory\":\"\",\"LastUnlockedCosmeticLevel\":0}");
}

TEST_F(CosmeticSaveFileTest, AFileReadBackAndSavedAgainHasTheSameBytes) {
    const std::string bytes =
        "\xEF\xBB\xBF{\"CostumeList\":[\"Classic,1,1,1/\",\"Ruby,1,1,0/\",\"K\xC3\xB6nig,0,1,0/\"],"
        "\"CurrentCostume\":\"Ruby\",\"AccessoryList\":[\"NoAccessory,1,1,1/\"],"
        "\"CurrentAccessory\":\"NoAccessory\",\"LastUnlockedCosmeticLevel\":12}";
    storage_test::WriteRaw(file, bytes);
    const auto loaded = manager.Load();
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(loaded.record->CostumeList.size(), 3u);
    EXPECT_EQ(loaded.record->LastUnlockedCosmeticLevel, 12);
    ASSERT_TRUE(manager.Save(*loaded.record));
    EXPECT_EQ(storage_test::ReadRaw(file), bytes);
}

TEST_F(CosmeticSaveFileTest, UnreadableFileIsKeptAsideAndANewRecordStartsWithAMessage) {
    // Cut off inside the CostumeList array, so it cannot parse; no save came before it, so there
    // is no backup to fall back to.
    const std::string broken = "\xEF\xBB\xBF{\"CostumeList\":[\"Ruby,1,1,0/\"";
    storage_test::WriteRaw(file, broken);
    testing::internal::CaptureStderr();
    const auto loaded = manager.Load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded.outcome, LoadOutcome::StartedNew);
    EXPECT_FALSE(loaded.record);
    EXPECT_THAT(said, testing::HasSubstr("CosmeticSaveFile.tavlo"));
    EXPECT_THAT(said, testing::HasSubstr("new record"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(storage_test::ReadRaw(folder / "CosmeticSaveFile.tavlo.corrupt-1"), broken);
}

TEST_F(CosmeticSaveFileTest, ABadFileFallsBackToTheBak) {
    CosmeticSaveData good;
    good.CurrentCostume = "Ruby";
    ASSERT_TRUE(manager.Save(good));
    // The second save finds a file already there to keep as the backup. Both hold the same record,
    // so the recovered one must equal good.
    ASSERT_TRUE(manager.Save(good));
    // Valid JSON, but an array where the record is an object, so the load must reject the shape
    // and not only bad syntax.
    storage_test::WriteRaw(file, "[]");
    testing::internal::CaptureStderr();
    const auto loaded = manager.Load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup);
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(*loaded.record, good);
}

}  // namespace
