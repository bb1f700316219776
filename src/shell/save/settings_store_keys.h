#pragma once
// Every key the game uses in the key-value settings store (platform::SettingsStore), with the
// value a read assumes while the key is absent. These values live apart from the progress
// file and survive its loss.

#include <cstdint>
#include <string_view>

namespace Game {

struct IntSettingKey {
    std::string_view name;
    int32_t defaultOnRead;
};

struct TextSettingKey {
    std::string_view name;
};

struct SettingsStoreKeys {
    // Switches of the settings panel, 1 = off. A first read creates them (PlayerSettingsData):
    // music with 1 (off on a fresh install), sound and haptics with 0.
    static constexpr IntSettingKey MusicDisabled{"TavloPlayerMusicNew", 1};
    static constexpr IntSettingKey SoundDisabled{"TavloPlayerSound", 0};
    static constexpr IntSettingKey HapticDisabled{"TavloPlayerHaptic", 0};

    // Index of the next race level.
    static constexpr IntSettingKey RaceLevel{"RaceLevel", 0};
    // Interstitials shown and rewarded advertisements watched so far.
    static constexpr IntSettingKey InterCount{"InterCount", 0};
    static constexpr IntSettingKey RewardedCount{"RewardedCount", 0};
    // Total play time, split into whole minutes and the remaining seconds.
    static constexpr IntSettingKey TimeSpendMinutes{"TimeSpendMinutes", 0};
    static constexpr IntSettingKey TimeSpendSeconds{"TimeSpendSeconds", 0};
    // Level number last reported to analytics.
    static constexpr IntSettingKey CurrentLevel{"CURRENT_LEVEL", 0};
    // The studio analytics user id; a new GUID text is generated and stored when absent.
    static constexpr TextSettingKey AnalyticsUserId{"ID"};

    // Progress of the earlier save format, read once by the version migration.
    static constexpr IntSettingKey LegacyActiveLevel{"active_level", 1};
    static constexpr IntSettingKey LegacyTotalCash{"TotalCash", 0};
    static constexpr IntSettingKey LegacyStartLevelUpgradeCount{"Inc_LevelCount", 0};
    static constexpr IntSettingKey LegacyIncomeUpgradeCount{"Inc_IncomeCount", 0};
};

}  // namespace Game
