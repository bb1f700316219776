/*
 * Checks SettingsStore, a set of integer and string entries held in memory and written to a JSON
 * file by Save. Opening happens in the constructor, which loads the file, falls back to its .bak,
 * or starts empty and keeps the broken file aside. The tests therefore write or break the file
 * first, construct a store, then look at its outcome and entries. The last one covers the store
 * installed as the current one.
 */
#include "platform/storage/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/atomic_file.h"
#include "platform/storage/storage_test_folder.h"

namespace {

using platform::LoadOutcome;
using platform::SettingsStore;
using storage_test::EntryNames;
using storage_test::ReadRaw;
using storage_test::ScopedDataFolder;
using storage_test::WriteRaw;

TEST(SettingsStoreTest, ValuesSurviveSaveAndReopen) {
    ScopedDataFolder folder;
    const auto file = folder / "settings.json";
    {
        // Lives in an inner scope, so the values checked later come from a second store that read
        // them from disk.
        SettingsStore store(file);
        EXPECT_EQ(store.openOutcome(), LoadOutcome::NoFile);
        store.SetInt("TavloPlayerMusicNew", 1);
        // The smallest 32-bit integer, written as a difference because 2147483648 does not fit an
        // int.
        store.SetInt("Negative", -2147483647 - 1);
        store.SetString("ID", "3f2b-\xC3\xA9");
        store.SetString("Empty", "");
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
        // Deleting a key that was never set must do nothing.
        store.DeleteKey("NeverThere");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.openOutcome(), LoadOutcome::Loaded);
    EXPECT_EQ(reopened.GetInt("TavloPlayerMusicNew"), 1);
    EXPECT_EQ(reopened.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetString("ID"), "3f2b-\xC3\xA9");
    // An entry holding an empty string still counts as present, unlike a deleted one.
    EXPECT_TRUE(reopened.HasKey("Empty"));
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(reopened.GetInt("Gone", 7), 7);
}

TEST(SettingsStoreTest, ReadingAnEntryAsTheOtherKindGivesTheDefault) {
    ScopedDataFolder folder;
    SettingsStore store(folder / "settings.json");
    store.SetInt("n", 3);
    store.SetString("t", "4");
    // No conversion takes place between the kinds: the integer 3 is not read as "3", nor the text
    // "4" as 4.
    EXPECT_EQ(store.GetString("n", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("t", 9), 9);
    // A key holds one entry of one kind, so storing text under it replaces the integer.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
}

TEST(SettingsStoreTest, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Most of these are well-formed JSON whose content does not fit; 4294967296 is 2^32, too large
    // for 32 bits. One bad entry is enough for the whole file to be refused.
    const std::string brokenFiles[] = {
        "{\"InterCount\": 3,",           // cut short
        "[1, 2]",                        // not an object
        "{\"InterCount\": 2.5}",         // not an integer
        "{\"InterCount\": 4294967296}",  // outside 32 bits
        "{\"Flag\": true}",              // neither kind
    };
    for (const std::string& broken : brokenFiles) {
        ScopedDataFolder folder;
        const auto file = folder / "settings.json";
        WriteRaw(file, broken);

        // The constructor does the loading, so the capture has to be running before the store is
        // built.
        testing::internal::CaptureStderr();
        SettingsStore store(file);
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_EQ(store.openOutcome(), LoadOutcome::StartedNew) << broken;
        EXPECT_FALSE(store.HasKey("InterCount")) << broken;
        EXPECT_THAT(stderrText, testing::HasSubstr("settings.json.corrupt-1")) << broken;
        EXPECT_EQ(ReadRaw(folder / "settings.json.corrupt-1"), broken);

        store.SetInt("InterCount", 1);
        ASSERT_TRUE(store.Save());
        // Saving creates a new settings.json while the broken text stays under its own name.
        EXPECT_EQ(ReadRaw(folder / "settings.json.corrupt-1"), broken) << "a kept file is never overwritten";
        // A second store opened on the same path proves that the new value reached the disk.
        EXPECT_EQ(SettingsStore(file).GetInt("InterCount"), 1);
    }
}

TEST(SettingsStoreTest, BrokenFileFallsBackToTheBackup) {
    ScopedDataFolder folder;
    const auto file = folder / "settings.json";
    {
        SettingsStore store(file);
        store.SetInt("RewardedCount", 4);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Save());  // the first version is now the .bak
    }
    // Only the main file is damaged; the backup still holds the count of 4.
    WriteRaw(file, "garbage");
    testing::internal::CaptureStderr();
    SettingsStore store(file);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.openOutcome(), LoadOutcome::RecoveredFromBackup);
    EXPECT_EQ(store.GetInt("RewardedCount"), 4);
    // Recovery reads the backup without restoring the main file, so no settings.json exists until
    // the next save.
    EXPECT_EQ(EntryNames(folder.path()),
              (std::vector<std::string>{"settings.json.bak", "settings.json.corrupt-1"}));
}

TEST(SettingsStoreTest, CurrentIsTheInstalledStore) {
    ScopedDataFolder folder;
    SettingsStore mine(folder / "settings.json");
    SettingsStore::SetCurrent(&mine);
    SettingsStore::Current().SetInt("k", 8);
    EXPECT_EQ(mine.GetInt("k"), 8);
    // Uninstalled before the local store is destroyed, so no pointer to it is left behind. Current
    // still returns a store afterwards, just a different one.
    SettingsStore::SetCurrent(nullptr);
    EXPECT_NE(&SettingsStore::Current(), &mine);
    EXPECT_EQ(SettingsStore::DefaultFile(), folder / "settings.json");
}

}  // namespace
