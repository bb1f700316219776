/*
 * Maps each switch to its key and default, then leaves the work to one shared read and one shared
 * write. A read may itself change the settings store, because it first creates a missing key.
 */
#include "shell/save/player_settings_data.h"

#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace Game {

bool PlayerSettingsData::MusicDisabled() {
    return ReadSwitch(MusicKey, DefaultDisableMusic);
}
bool PlayerSettingsData::SoundDisabled() {
    return ReadSwitch(SoundKey, DefaultDisableSound);
}
bool PlayerSettingsData::HapticDisabled() {
    return ReadSwitch(HapticKey, DefaultDisableHaptic);
}

platform::StorageStatus PlayerSettingsData::SetMusicDisabled(bool disabled) {
    return WriteSwitch(MusicKey, disabled);
}
platform::StorageStatus PlayerSettingsData::SetSoundDisabled(bool disabled) {
    return WriteSwitch(SoundKey, disabled);
}
platform::StorageStatus PlayerSettingsData::SetHapticDisabled(bool disabled) {
    return WriteSwitch(HapticKey, disabled);
}

void PlayerSettingsData::CheckAndCreateKey(std::string_view key, int32_t defaultValue) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    // The check keeps a stored choice from being overwritten by the default. Unlike WriteSwitch,
    // this does not call Save.
    if (!store.HasKey(key)) store.SetInt(key, defaultValue);
}

bool PlayerSettingsData::GetSavedValue(std::string_view key) const {
    return platform::SettingsStore::Current().GetInt(key, 0) != 0;
}

bool PlayerSettingsData::ReadSwitch(std::string_view key, bool defaultDisabled) {
    // Must come before the read: GetSavedValue falls back to 0, so an absent music key would give
    // false although its default is true.
    CheckAndCreateKey(key, defaultDisabled ? 1 : 0);
    return GetSavedValue(key);
}

platform::StorageStatus PlayerSettingsData::WriteSwitch(std::string_view key, bool disabled) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    // Set before Save, so that the save includes the new value.
    store.SetInt(key, disabled ? 1 : 0);
    platform::StorageStatus saved = store.Save();
    if (!saved) platform::log::Warning("settings not saved: " + saved.error());
    return saved;
}

}  // namespace Game
