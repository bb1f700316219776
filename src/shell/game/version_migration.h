#pragma once
// Migration of the save record between application versions. Runs at start-up when the
// record's gameVersion differs from the running version; the caller writes the record.

#include <string>

#include "platform/storage/settings_store.h"
#include "shell/save/active_save_data.h"

namespace Game {

struct LevelListSizes {
    int authored = 0;
    int random = 0;
};

// levelEndCompleteCount for a record that predates it: 0 below 20, 1 for 20-29, 2 for
// 30-49, 3 for 50-79, 4 for 80-119, 5 from 120 on.
int LevelEndCompleteCountFor(int levelNumber);

// Applies every migration step and sets gameVersion. Returns false (and changes nothing)
// when the record already carries `appVersion`. The earlier save format's progress is read
// from `settings` when the record has no progress of its own.
bool MigrateRecord(ActiveSaveData& record, const std::string& appVersion, LevelListSizes lists,
                   const platform::SettingsStore& settings);

}  // namespace Game
