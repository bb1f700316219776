/*
 * Checks three on/off player settings stored as integers. A missing key is created with its
 * default, a stored value wins over that default, and each setter writes through to the settings
 * file.
 */
#include "shell/save/player_settings_data.h"

#include <gtest/gtest.h>

#include "save_test_fixture.h"

namespace {

using Game::PlayerSettingsData;

class PlayerSettingsDataTest : public save_test::SaveTest {};

TEST_F(PlayerSettingsDataTest, FirstReadsCreateTheDefaultsMusicOff) {
    PlayerSettingsData data;
    EXPECT_TRUE(data.MusicDisabled());
    EXPECT_FALSE(data.SoundDisabled());
    EXPECT_FALSE(data.HapticDisabled());
    // The fallback of -1 would come back if the key had not been stored, so 1 proves that reading
    // created it.
    EXPECT_EQ(settings().GetInt("TavloPlayerMusicNew", -1), 1);
    EXPECT_EQ(settings().GetInt("TavloPlayerSound", -1), 0);
    EXPECT_EQ(settings().GetInt("TavloPlayerHaptic", -1), 0);
}

TEST_F(PlayerSettingsDataTest, StoredValuesWinOverDefaults) {
    settings().SetInt("TavloPlayerMusicNew", 0);
    // Any non-zero number reads as disabled, and the 7 is kept as it is, not rewritten to 1.
    settings().SetInt("TavloPlayerHaptic", 7);
    PlayerSettingsData data;
    EXPECT_FALSE(data.MusicDisabled());
    EXPECT_TRUE(data.HapticDisabled());

    data.CheckAndCreateKey("TavloPlayerHaptic", 0);
    EXPECT_EQ(settings().GetInt("TavloPlayerHaptic"), 7);
    EXPECT_FALSE(data.GetSavedValue("Absent"));
    EXPECT_FALSE(settings().HasKey("Absent"));
}

TEST_F(PlayerSettingsDataTest, WritesReachTheDiskAtOnce) {
    PlayerSettingsData data;
    ASSERT_TRUE(data.SetSoundDisabled(true));
    ASSERT_TRUE(data.SetMusicDisabled(false));
    ASSERT_TRUE(data.SetHapticDisabled(true));
    // A second store opened on the same file sees only what has reached the disk, not values held
    // in memory.
    platform::SettingsStore fromDisk(folder / "settings.json");
    EXPECT_EQ(fromDisk.GetInt("TavloPlayerSound", -1), 1);
    EXPECT_EQ(fromDisk.GetInt("TavloPlayerMusicNew", -1), 0);
    EXPECT_EQ(fromDisk.GetInt("TavloPlayerHaptic", -1), 1);
}

}  // namespace
