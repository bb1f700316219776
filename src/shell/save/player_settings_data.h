#pragma once
// PlayerSettingsData: the music, sound and haptics switches of the settings panel, kept in the
// key-value settings store (platform::SettingsStore::Current()) as 1 (off) or 0 (on). No state
// of its own; create one where needed.

#include <cstdint>
#include <string_view>

#include "platform/storage/storage_result.h"
#include "shell/save/settings_store_keys.h"

namespace Game {

class PlayerSettingsData {
public:
    static constexpr std::string_view MusicKey = SettingsStoreKeys::MusicDisabled.name;
    static constexpr std::string_view SoundKey = SettingsStoreKeys::SoundDisabled.name;
    static constexpr std::string_view HapticKey = SettingsStoreKeys::HapticDisabled.name;
    static constexpr bool DefaultDisableMusic = true;
    static constexpr bool DefaultDisableSound = false;
    static constexpr bool DefaultDisableHaptic = false;
    static constexpr std::string_view RaceLevelIndex = SettingsStoreKeys::RaceLevel.name;
    static constexpr std::string_view InterCountKey = SettingsStoreKeys::InterCount.name;
    static constexpr std::string_view RewardedCountKey = SettingsStoreKeys::RewardedCount.name;
    static constexpr std::string_view TimeSpendMinutesKey = SettingsStoreKeys::TimeSpendMinutes.name;
    static constexpr std::string_view TimeSpendSecondsKey = SettingsStoreKeys::TimeSpendSeconds.name;

    // Reads create the key with its default when absent (music: 1, so music starts off on a
    // fresh install; sound and haptics: 0), then answer whether the stored integer is not 0.
    bool MusicDisabled();
    bool SoundDisabled();
    bool HapticDisabled();

    // Writes store 1 for true, 0 for false and save the settings store at once; a failed save
    // is reported on stderr and returned (the value stays set in memory).
    platform::StorageStatus SetMusicDisabled(bool disabled);
    platform::StorageStatus SetSoundDisabled(bool disabled);
    platform::StorageStatus SetHapticDisabled(bool disabled);

    // Stores `defaultValue` under `key` if the key is absent.
    void CheckAndCreateKey(std::string_view key, int32_t defaultValue);
    // True when the integer under `key` (0 if absent) is not 0.
    bool GetSavedValue(std::string_view key) const;

private:
    bool ReadSwitch(std::string_view key, bool defaultDisabled);
    platform::StorageStatus WriteSwitch(std::string_view key, bool disabled);
};

}  // namespace Game
