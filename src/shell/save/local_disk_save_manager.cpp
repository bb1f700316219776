/*
 * Loading decides how later saves treat the .bak: ReadRecord sets _protectBackup and WriteRecord
 * turns it into a backup policy. Before any load, saves use KeepPrevious.
 */
#include "shell/save/local_disk_save_manager.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "shell/save/saved_value_bounds.h"

namespace Game {

std::filesystem::path LocalDiskSaveManager::GetInGameSaveDataPath() const {
    return platform::DataFolder::Current() / kSaveFileName;
}

platform::StorageStatus LocalDiskSaveManager::WriteRecord(const ActiveSaveData& data) {
    return SaveRecordToFile(GetInGameSaveDataPath(), data,
                            _protectBackup ? platform::BackupPolicy::LeaveBackup : platform::BackupPolicy::KeepPrevious);
}

LoadedSaveRecord<ActiveSaveData> LocalDiskSaveManager::ReadRecord(std::type_identity<ActiveSaveData>) {
    const std::filesystem::path file = GetInGameSaveDataPath();
    LoadedSaveRecord<ActiveSaveData> loaded = LoadRecordFromFile<ActiveSaveData>(file);
    // Assigned afresh on each load, so a flag left by an earlier load does not linger.
    _protectBackup = loaded.outcome == platform::LoadOutcome::Salvaged;
    if (loaded.record) {
        std::vector<std::string> repairs;
        ClampToSavedBounds(*loaded.record, repairs);
        // A file can parse well and still hold out-of-range values, so repairs protect the .bak
        // whatever the outcome was.
        if (!repairs.empty()) {
            _protectBackup = true;
            std::string list;
            for (const std::string& repair : repairs) list += (list.empty() ? "" : ", ") + repair;
            platform::log::Warning(file.string() + ": values outside their range were brought into it: " + list);
        }
    }
    return loaded;
}

}  // namespace Game
