/*
 * Runs the save manager against real files in a temporary folder, damaging or replacing them
 * between calls and checking what the next load returns, prints and leaves on disk. A save writes
 * the main file and the previous one becomes the .bak. A load reads the main file, falls back to
 * the .bak when the main file is unusable, and sets the bad file aside under a numbered .corrupt
 * name. The manager also remembers between calls whether the .bak is protected, so the order of
 * loads, saves and OnLevelPlayed matters.
 */
#include "shell/save/local_disk_save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "shell/save/saved_value_bounds.h"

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
        // Capturing starts right before the load and ends right after it, so line counts in the
        // tests cover that one load and no save around it.
        testing::internal::CaptureStderr();
        loaded = manager.LoadWithOutcome<ActiveSaveData>();
        return testing::internal::GetCapturedStderr();
    }

    LocalDiskSaveManager manager;
    // Built from the base class's folder, which is constructed before this member.
    const std::filesystem::path saveFile = folder / "SaveFile.tavlo";
};

TEST_F(LocalDiskSaveManagerTest, FreshInstallHasNoRecordAndItsFirstSaveHasTheExactBytes) {
    EXPECT_EQ(manager.GetInGameSaveDataPath(), saveFile);
    EXPECT_FALSE(manager.Load<ActiveSaveData>());
    // Load only gives an empty result; the outcome is what tells a missing file from a damaged
    // one.
    EXPECT_EQ(manager.LoadWithOutcome<ActiveSaveData>().outcome, LoadOutcome::NoFile);

    ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    // Compares every byte: the leading byte order mark, the member order and the defaults, such as
    // -1 for lastGenericOfferShownLevelNumber. Adding, renaming or reordering a saved member
    // changes this text.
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
    // Starts as a copy of the first record and changes the score and one upgrade, so a score of 10
    // in the .bak can only come from the first save.
    ActiveSaveData second = first;
    second.SetScore(25);
    second.SetUpgrade({"Income", 2, 1});
    ASSERT_TRUE(manager.Save(second));

    const auto loaded = manager.LoadWithOutcome<ActiveSaveData>();
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(*loaded.record, second);
    EXPECT_THAT(ReadRaw(folder / "SaveFile.tavlo.bak"), testing::HasSubstr("\"score\":10,"));
}

TEST_F(LocalDiskSaveManagerTest, UnusableFileIsKeptAsideAndTheBakIsLoaded) {
    ActiveSaveData good;
    good.SetLevelNumber(12);
    ASSERT_TRUE(manager.Save(good));
    // The second save is what creates the .bak: it turns the first file into the backup, so both
    // hold level 12 before the damage starts.
    ASSERT_TRUE(manager.Save(good));
    // Five kinds of unusable content: JSON cut off in the middle, an empty file, an array as the
    // root, a string as the root, and a string holding the byte 0xFF, which is never valid in
    // UTF-8.
    for (const std::string bad :
         {"\xEF\xBB\xBF{\"levelNumber\":1", "", "[]", "\xEF\xBB\xBF\"text\"", "{\"a\":\"\xFF\"}"}) {
        WriteRaw(saveFile, bad);
        Game::LoadedSaveRecord<ActiveSaveData> loaded;
        const std::string stderrText = LoadCapturing(loaded);

        EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup) << bad;
        ASSERT_TRUE(loaded.record) << bad;
        EXPECT_EQ(loaded.record->levelNumber, 12);
        // One newline means one line of warning, although the load both set a file aside and read
        // another.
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
    // The numbers follow the order of the loop, so the third bad text is in corrupt-3.
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-3"), "[]");
}

TEST_F(LocalDiskSaveManagerTest, UnusableFileWithoutBakStartsNewAndKeepsTheBadFile) {
    WriteRaw(saveFile, "not json at all");
    Game::LoadedSaveRecord<ActiveSaveData> loaded;
    const std::string stderrText = LoadCapturing(loaded);
    // Unlike NoFile, this outcome says that a file was there but nothing in it or beside it could
    // be used.
    EXPECT_EQ(loaded.outcome, LoadOutcome::StartedNew);
    EXPECT_FALSE(loaded.record);
    EXPECT_THAT(stderrText, testing::HasSubstr("SaveFile.tavlo.corrupt-1"));

    // Starting new: the new record is written, the bad file stays untouched, even after more saves.
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-1"), "not json at all");
    EXPECT_EQ(manager.LoadWithOutcome<ActiveSaveData>().outcome, LoadOutcome::Loaded);
}

// A member that cannot be read as its type makes the file damaged: it is kept aside and the
// good .bak is loaded; without a good .bak the readable members are kept, and that record does
// not replace the .bak until a level has been played on it.
TEST_F(LocalDiskSaveManagerTest, WrongTypedMemberMakesTheFileDamaged) {
    // None of these fits a 32-bit integer member: text, a huge number, a fraction, a boolean, an
    // array, and 4294967296, which is 2^32 and would turn into 0 if it were simply cut to 32 bits.
    for (const std::string wrong : {"\"2\"", "1e308", "2.5", "true", "[]", "4294967296"}) {
        SCOPED_TRACE(wrong);
        // Emptying the folder lets the .corrupt numbers begin at 1 again and removes the files of
        // the previous pass.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // The salvage at the end of the previous pass leaves the backup protected in the old
        // manager. A new one starts without that state, so the two saves below can build the .bak.
        manager = LocalDiskSaveManager{};  // a new run
        ActiveSaveData good;
        good.SetLevelNumber(7);
        good.SetScore(300);
        ASSERT_TRUE(manager.Save(good));
        ASSERT_TRUE(manager.Save(good));
        // The score of 500 differs from the good record's 300, so the loaded score shows which
        // file it came from.
        const std::string damaged = "\xEF\xBB\xBF{\"levelNumber\":" + wrong + ",\"score\":500}";
        WriteRaw(saveFile, damaged);

        Game::LoadedSaveRecord<ActiveSaveData> loaded;
        std::string stderrText = LoadCapturing(loaded);
        EXPECT_EQ(loaded.outcome, LoadOutcome::RecoveredFromBackup);
        ASSERT_TRUE(loaded.record);
        // The complete older record wins over the newer file, even though that file's score could
        // still be read.
        EXPECT_EQ(*loaded.record, good);
        EXPECT_THAT(stderrText, testing::HasSubstr("levelNumber"));
        EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-1"), damaged);

        // No good version left: the damaged file's readable members are what the player keeps.
        std::filesystem::remove(saveFile);
        std::filesystem::remove(folder / "SaveFile.tavlo.bak");
        WriteRaw(saveFile, damaged);
        stderrText = LoadCapturing(loaded);
        EXPECT_EQ(loaded.outcome, LoadOutcome::Salvaged);
        ASSERT_TRUE(loaded.record);
        EXPECT_EQ(loaded.record->score, 500);
        // The unreadable member falls back to its default of 0, while the score beside it is kept.
        EXPECT_EQ(loaded.record->levelNumber, 0);
        EXPECT_TRUE(manager.ProtectsBackup());
        EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
        // The same bytes set aside a second time get the next number; corrupt-1 is not
        // overwritten.
        EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-2"), damaged);
    }
}

// Out-of-range numbers are brought into range with one warning; the repaired record's saves
// leave the good .bak alone until a level has been played.
TEST_F(LocalDiskSaveManagerTest, OutOfRangeValuesAreClampedAndTheBakProtected) {
    ActiveSaveData good;
    good.SetLevelNumber(5);
    ASSERT_TRUE(manager.Save(good));
    ASSERT_TRUE(manager.Save(good));
    // Taken before the damage, so the checks below can compare the backup byte for byte.
    const std::string goodBak = ReadRaw(folder / "SaveFile.tavlo.bak");
    // The integers sit at or near the limits of 32 bits, and 3.4e38 is just below the largest
    // float. All of them can be read as their types, so they test the range rules and not the type
    // check.
    WriteRaw(saveFile,
             "{\"levelNumber\":2147483647,\"score\":-2147483648,\"levelEndCompleteCount\":-3,"
             "\"highDistance\":3.4e38,\"lastGenericOfferShownLevelNumber\":-2147483648,"
             "\"allUpgradeSaveDataList\":[{\"upgradeKeyName\":\"Income\",\"upgradeLevel\":-1,"
             "\"upgradePurchaseCount\":2147483647}]}");
    Game::LoadedSaveRecord<ActiveSaveData> loaded;
    const std::string stderrText = LoadCapturing(loaded);
    // An out-of-range number does not count as damage: the file itself is loaded and repaired,
    // with no fallback to the .bak.
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(loaded.record);
    const ActiveSaveData& record = *loaded.record;
    EXPECT_EQ(record.levelNumber, Game::kMaxSavedLevelCount);
    EXPECT_EQ(record.score, 0);
    EXPECT_EQ(record.levelEndCompleteCount, 0);
    EXPECT_EQ(record.highDistance, Game::kMaxSavedDistance);
    // The lower bound here is -1 and not 0, the same value a fresh record has.
    EXPECT_EQ(record.lastGenericOfferShownLevelNumber, -1);
    ASSERT_EQ(record.allUpgradeSaveDataList.size(), 1u);
    EXPECT_EQ(record.allUpgradeSaveDataList[0].upgradeLevel, 0);
    EXPECT_EQ(record.allUpgradeSaveDataList[0].upgradePurchaseCount, Game::kMaxSavedLevelCount);
    EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
    EXPECT_THAT(stderrText, testing::HasSubstr("levelNumber: 2147483647 -> 1000000"));

    // Without the protection the first of these saves would already turn the out-of-range file
    // into the .bak and push out the record with level 5.
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(manager.Save(record));
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.bak"), goodBak);
    manager.OnLevelPlayed();
    // Once a level has been played, saves rotate as usual again, so the repaired record written
    // above becomes the .bak.
    ASSERT_TRUE(manager.Save(record));
    EXPECT_NE(ReadRaw(folder / "SaveFile.tavlo.bak"), goodBak);
}

// A swollen list is cut to its bound with a warning, so it is never written back at its size.
TEST_F(LocalDiskSaveManagerTest, OverlongListsAreCut) {
    std::string zones;
    // Puts a comma before every element but the first, giving 5000 empty objects in a valid array.
    for (int i = 0; i < 5000; ++i) zones += std::string(i ? "," : "") + "{}";
    WriteRaw(saveFile, "{\"levelNumber\":4,\"zoneSaveDataList\":[" + zones + "]}");
    Game::LoadedSaveRecord<ActiveSaveData> loaded;
    const std::string stderrText = LoadCapturing(loaded);
    ASSERT_TRUE(loaded.record);
    // Only the list is shortened; the rest of the record is kept.
    EXPECT_EQ(loaded.record->levelNumber, 4);
    EXPECT_EQ(loaded.record->zoneSaveDataList.size(), Game::kMaxSavedListLength);
    EXPECT_THAT(stderrText, testing::HasSubstr("zoneSaveDataList"));
}

// Temporaries of interrupted saves by processes that are gone are removed at the next load;
// other files are left alone.
TEST_F(LocalDiskSaveManagerTest, StaleTemporariesAreRemovedOnLoad) {
    // The child exists only to supply a process id that is no longer in use. It has to be waited
    // for, since an ended child keeps its id until its parent collects it.
    const pid_t child = ::fork();
    // _exit ends the child at once, without running exit handlers or flushing output buffers
    // copied from the parent.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    // A temporary's name is the target file, .tmp., the id of the writing process and a number. It
    // is removed only when that process is gone.
    WriteRaw(folder / ("SaveFile.tavlo.tmp." + dead + ".3"), "partial");
    WriteRaw(folder / ("SaveFile.tavlo.bak.tmp." + dead + ".1"), "partial");
    // This test's own process is still running, so its temporary could belong to a save in
    // progress and has to stay.
    WriteRaw(folder / ("SaveFile.tavlo.tmp." + std::to_string(::getpid()) + ".9"), "mine, still running");
    WriteRaw(folder / "SaveFile.tavlo.tmp.notes", "not a temporary");
    // The process is gone here too, but the name belongs to a different save file, so this load
    // leaves it alone.
    WriteRaw(folder / ("Other.tavlo.tmp." + dead + ".1"), "another file's");
    EXPECT_EQ(manager.LoadWithOutcome<ActiveSaveData>().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(EntryNames(folder.path()),
              (std::vector<std::string>{"Other.tavlo.tmp." + dead + ".1", "SaveFile.tavlo",
                                        "SaveFile.tavlo.tmp." + std::to_string(::getpid()) + ".9",
                                        "SaveFile.tavlo.tmp.notes"}));
}

TEST_F(LocalDiskSaveManagerTest, FailedSaveReturnsTheErrorAndKeepsTheFile) {
    ASSERT_TRUE(manager.Save(ActiveSaveData{}));
    const std::string before = ReadRaw(saveFile);
    // A path below a regular file can never be a folder, so the save fails whatever the user's
    // permissions are. saveFile was worked out earlier and still points to the first save.
    platform::DataFolder::SetCurrent(saveFile / "not-a-folder");
    ActiveSaveData changed;
    changed.SetScore(99);
    testing::internal::CaptureStderr();
    const platform::StorageStatus status = manager.Save(changed);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(status);
    EXPECT_THAT(status.error(), testing::HasSubstr("not-a-folder"));
    // The caller reports the failure; the manager adds no second line.
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(ReadRaw(saveFile), before);
}

}  // namespace
