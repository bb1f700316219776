/*
 * Runs the save manager against a real folder and compares outcomes, file names and raw bytes. A
 * save turns the previous file into the .bak and writes the new record in its place. A load
 * reports whether it found no file, read the record, fell back to the .bak or has to start new; a
 * file it cannot use is first put aside under a numbered name. The caller is expected to save a
 * recovered record again, and the tests do the same.
 */
#include "shell/save/local_disk_save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save_test_fixture.h"

namespace {

using Game::ActiveSaveData;
using Game::LocalDiskSaveManager;
using platform::LoadOutcome;
using storage_test::EntryNames;
using storage_test::ReadRaw;
using storage_test::WriteRaw;

class LocalDiskSaveManagerTest : public save_test::SaveTest {
protected:
    // Runs a load with stderr captured; returns what was printed.
    std::string LoadCapturing(Game::LoadedSaveRecord<ActiveSaveData>& loaded) {
        // The printed text is the return value, so the record and its outcome go back through the
        // parameter.
        testing::internal::CaptureStderr();
        loaded = manager.LoadWithOutcome<ActiveSaveData>();
        return testing::internal::GetCapturedStderr();
    }

    LocalDiskSaveManager manager;
    // folder comes from the base class, so it is ready before this member is initialized.
    const std::filesystem::path saveFile = folder / "SaveFile.tavlo";
};

TEST_F(LocalDiskSaveManagerTest, FreshInstallHasNoRecordAndItsFirstSaveHasTheExactBytes) {
    EXPECT_EQ(manager.GetInGameSaveDataPath(), saveFile);
    EXPECT_FALSE(manager.Load<ActiveSaveData>());
    // An absent file is the normal first start and has its own outcome, separate from StartedNew,
    // which follows an unusable file.
    EXPECT_EQ(manager.LoadWithOutcome<ActiveSaveData>().outcome, LoadOutcome::NoFile);

    ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    // The file starts with the three-byte UTF-8 mark and has no line end. Because the whole
    // content is compared, renaming, adding or reordering a member fails here.
    EXPECT_EQ(
        ReadRaw(saveFile),
        "\xEF\xBB\xBF{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,"
        "\"allUpgradeSaveDataList\":[],\"zoneSaveDataList\":[],\"gameVersion\":\"\",\"hapticDisabled\":false,"
        "\"soundDisabled\":false,\"startUpgradeIncomeLevel\":0,\"startUpgradeLevelValueLevel\":0,"
        "\"startIncomeRewardedLevel\":0,\"startValueRewardedLevel\":0,\"levelEndRewardProgress\":0,"
        "\"ratingPopupShown\":false,\"ratingPopupShownSecondTime\":false,\"playedRandomLevelCount\":0,"
        "\"highScore\":0,\"highDistance\":0,\"levelEndCompleteCount\":0,\"endUpgradeShieldLevel\":0,"
        "\"endUpgradePowerLevel\":0,\"endShieldedRewardedLevel\":0,\"endPowerRewardedLevel\":0,"
        "\"endPowerFreebieCollected\":false,\"endShieldFreebieCollected\":false,"
        "\"startLevelFreebieCollected\":false,\"startIncomeFreebieCollected\":false,"
        "\"remoteStoreForceLevels\":\"\",\"lastGenericOfferShownLevelNumber\":-1,\"gameModesOffered\":"
        "false}");
}

TEST_F(LocalDiskSaveManagerTest, SavedRecordLoadsBackAndThePreviousSaveBecomesTheBak) {
    ActiveSaveData first;
    first.SetScore(10);
    ASSERT_TRUE(manager.Save(first));
    ActiveSaveData second = first;
    second.SetScore(25);
    second.SetUpgrade({"Income", 2, 1});
    ASSERT_TRUE(manager.Save(second));

    const auto loaded = manager.LoadWithOutcome<ActiveSaveData>();
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(*loaded.record, second);
    // The .bak holds the save before the last one: score 10, while the main file has 25.
    EXPECT_THAT(ReadRaw(folder / "SaveFile.tavlo.bak"), testing::HasSubstr("\"score\":10,"));
}

TEST_F(LocalDiskSaveManagerTest, UnusableFileIsKeptAsideAndTheBakIsLoaded) {
    ActiveSaveData good;
    good.SetLevelNumber(12);
    ASSERT_TRUE(manager.Save(good));
    // The first save has no earlier file to turn into a .bak, so a second one is needed before
    // there is anything to recover from.
    ASSERT_TRUE(manager.Save(good));
    // In order: JSON cut off in the middle, an empty file, an array, a bare string, and an object
    // containing a byte that is not valid UTF-8. Valid JSON that is not an object counts as
    // unusable too.
    for (const std::string bad :
         {"\xEF\xBB\xBF{\"levelNumber\":1", "", "[]", "\xEF\xBB\xBF\"text\"", "{\"a\":\"\xFF\"}"}) {
        // Replaces the file the previous round restored. The .bak has to stay good through every
        // round: if a bad file were ever turned into the .bak, the next load would have nothing to
        // recover.
        WriteRaw(saveFile, bad);
        Game::LoadedSaveRecord<ActiveSaveData> loaded;
        const std::string stderrText = LoadCapturing(loaded);

        EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup) << bad;
        ASSERT_TRUE(loaded.record) << bad;
        EXPECT_EQ(loaded.record->levelNumber, 12);
        // One line break means the whole recovery is reported as a single line.
        EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
        EXPECT_THAT(stderrText, testing::HasSubstr("SaveFile.tavlo.bak")) << stderrText;
        // The caller writes the recovered record back at once.
        ASSERT_TRUE(manager.Save(*loaded.record));
    }
    // Every bad version is still there, under its own name.
    EXPECT_EQ(EntryNames(folder.path()),
              (std::vector<std::string>{"SaveFile.tavlo", "SaveFile.tavlo.bak", "SaveFile.tavlo.corrupt-1",
                                        "SaveFile.tavlo.corrupt-2", "SaveFile.tavlo.corrupt-3",
                                        "SaveFile.tavlo.corrupt-4", "SaveFile.tavlo.corrupt-5"}));
    // The numbers rise in the order the files were put aside, so the third bad text is under 3.
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-3"), "[]");
}

TEST_F(LocalDiskSaveManagerTest, UnusableFileWithoutBakStartsNewAndKeepsTheBadFile) {
    WriteRaw(saveFile, "not json at all");
    Game::LoadedSaveRecord<ActiveSaveData> loaded;
    const std::string stderrText = LoadCapturing(loaded);
    EXPECT_EQ(loaded.outcome, LoadOutcome::StartedNew);
    // No record is returned in this case, so the caller has to supply a fresh one itself.
    EXPECT_FALSE(loaded.record);
    EXPECT_THAT(stderrText, testing::HasSubstr("SaveFile.tavlo.corrupt-1"));

    // Starting new: the new record is written, the bad file stays untouched, even after more saves.
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    // Repeated saves replace the main file and the .bak but must leave the numbered file alone,
    // since it is the only copy of the bad content.
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-1"), "not json at all");
    EXPECT_EQ(manager.LoadWithOutcome<ActiveSaveData>().outcome, LoadOutcome::Loaded);
}

// A wrong type in one member does not make the file unusable: levelNumber keeps its 3, score falls
// back to 0, and the member is named on stderr.
TEST_F(LocalDiskSaveManagerTest, WrongTypedMembersLoadWithDefaultsAndAreReported) {
    WriteRaw(saveFile, "\xEF\xBB\xBF{\"levelNumber\":3,\"score\":\"lots\"}");
    Game::LoadedSaveRecord<ActiveSaveData> loaded;
    const std::string stderrText = LoadCapturing(loaded);
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(loaded.record->levelNumber, 3);
    EXPECT_EQ(loaded.record->score, 0);
    EXPECT_THAT(stderrText, testing::HasSubstr("score"));
}

TEST_F(LocalDiskSaveManagerTest, FailedSaveReturnsTheErrorAndKeepsTheFile) {
    ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    const std::string before = ReadRaw(saveFile);
    // The new folder lies beneath a regular file, so it cannot be created and the save has to fail
    // whatever the access rights. The manager already exists at this point, which shows that it
    // looks up the current folder when it saves.
    platform::DataFolder::SetCurrent(saveFile / "not-a-folder");
    ActiveSaveData changed;
    changed.SetScore(99);
    testing::internal::CaptureStderr();
    const platform::StorageStatus status = manager.Save(changed);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // The failure is both returned and printed, so it leaves a trace even when a caller ignores
    // the status.
    EXPECT_FALSE(status);
    EXPECT_THAT(stderrText, testing::HasSubstr("progress not saved"));
    EXPECT_EQ(ReadRaw(saveFile), before);
}

}  // namespace
