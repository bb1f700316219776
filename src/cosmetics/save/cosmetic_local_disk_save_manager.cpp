/*
 * Reads and writes the cosmetic record through the shared record-file helpers, adding the file
 * path, range repair and log warnings. Load passes on the helper's outcome with the repaired
 * record, and Save returns the status it has logged, so callers can still react to either.
 */
#include "cosmetics/save/cosmetic_local_disk_save_manager.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "shell/save/save_record_file.h"
#include "shell/save/saved_value_bounds.h"

namespace Game {

std::filesystem::path CosmeticLocalDiskSaveManager::GetInGameSaveDataPath() const {
    return platform::DataFolder::Current() / kSaveFileName;
}

CosmeticLocalDiskSaveManager::Loaded CosmeticLocalDiskSaveManager::Load() const {
    LoadedSaveRecord<CosmeticSaveData> loaded = LoadRecordFromFile<CosmeticSaveData>(GetInGameSaveDataPath());
    if (loaded.outcome == platform::LoadOutcome::StartedNew) {
        platform::log::Warning("cosmetics start from a new record: the cosmetic save file could not be used");
    }
    // The record is optional, so it is checked before use. Clamping changes only the loaded copy;
    // the file keeps its old values until the next Save.
    if (loaded.record) {
        std::vector<std::string> repairs;
        ClampToSavedBounds(*loaded.record, repairs);
        if (!repairs.empty()) {
            std::string list;
            // The separator goes in front of each repair except the first, so two repairs a and b
            // read "a, b".
            for (const std::string& repair : repairs) list += (list.empty() ? "" : ", ") + repair;
            platform::log::Warning(GetInGameSaveDataPath().string() +
                                   ": values outside their range were brought into it: " + list);
        }
    }
    return {loaded.outcome, std::move(loaded.record)};
}

platform::StorageStatus CosmeticLocalDiskSaveManager::Save(const CosmeticSaveData& data) const {
    platform::StorageStatus saved = SaveRecordToFile(GetInGameSaveDataPath(), data);
    if (!saved) platform::log::Warning("cosmetics not saved: " + saved.error());
    return saved;
}

}  // namespace Game
