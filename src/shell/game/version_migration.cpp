/*
 * Brings a save record up to the running application version, in memory. A record with progress
 * gets a missing level-end count filled in and a random index past its list reset; a record at
 * level 0 takes its progress from the earlier format's settings keys. The version is stamped last,
 * which makes a second call return early.
 */
#include "shell/game/version_migration.h"

#include <algorithm>

#include "shell/save/settings_store_keys.h"

namespace Game {

int LevelEndCompleteCountFor(int levelNumber) {
    if (levelNumber < 20) return 0;
    if (levelNumber < 30) return 1;
    if (levelNumber < 50) return 2;
    if (levelNumber < 80) return 3;
    if (levelNumber < 120) return 4;
    return 5;
}

namespace {
int32_t ReadInt(const platform::SettingsStore& settings, const IntSettingKey& key) {
    return settings.GetInt(key.name, key.defaultOnRead);
}

void ImportEarlierFormat(ActiveSaveData& record, LevelListSizes lists, const platform::SettingsStore& settings) {
    // "active_level" is one-based: level p = active - 1 is the one being played, so the
    // player is in the random list only once p is past the authored list.
    const int active = std::max(1, ReadInt(settings, SettingsStoreKeys::LegacyActiveLevel));
    const int played = active - 1;
    record.isRandom = played >= lists.authored;
    int divisor = lists.authored;
    if (record.isRandom) {
        record.playedRandomLevelCount = played - lists.authored;
        divisor = lists.random;
    }
    // With 50 authored and 20 random levels, an active level of 76 gives played 75, 25 random
    // levels played and index 75 % 20 = 15. An empty list skips the modulo, which would divide by
    // zero.
    record.levelIndex = divisor == 0 ? played : played % divisor;
    record.levelNumber = played;
    record.score = ReadInt(settings, SettingsStoreKeys::LegacyTotalCash);
    record.startUpgradeLevelValueLevel = ReadInt(settings, SettingsStoreKeys::LegacyStartLevelUpgradeCount);
    record.startUpgradeIncomeLevel = ReadInt(settings, SettingsStoreKeys::LegacyIncomeUpgradeCount);
}
}  // namespace

bool MigrateRecord(ActiveSaveData& record, const std::string& appVersion, LevelListSizes lists,
                   const platform::SettingsStore& settings) {
    if (record.gameVersion == appVersion) return false;
    // A count of 0 beside real progress is taken as missing: level 35 gets 2.
    if (record.levelNumber > 0 && record.levelEndCompleteCount == 0) {
        record.levelEndCompleteCount = LevelEndCompleteCountFor(record.levelNumber);
    }
    if (record.isRandom && record.levelIndex >= lists.random) record.levelIndex = 0;
    if (record.levelNumber == 0) ImportEarlierFormat(record, lists, settings);
    record.gameVersion = appVersion;
    return true;
}

}  // namespace Game
