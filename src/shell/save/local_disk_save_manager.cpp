/*
 * Connects the save manager's two hooks to the record file functions. Saving and loading build the
 * same path, so a load looks where a save wrote.
 */
#include "shell/save/local_disk_save_manager.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace Game {

std::filesystem::path LocalDiskSaveManager::GetInGameSaveDataPath() const {
    return platform::DataFolder::Current() / kSaveFileName;
}

platform::StorageStatus LocalDiskSaveManager::WriteRecord(const ActiveSaveData& data) {
    platform::StorageStatus saved = SaveRecordToFile(GetInGameSaveDataPath(), data);
    // Logging does not use up the failure; the caller still receives it.
    if (!saved) platform::log::Warning("progress not saved: " + saved.error());
    return saved;
}

LoadedSaveRecord<ActiveSaveData> LocalDiskSaveManager::ReadRecord(std::type_identity<ActiveSaveData>) {
    return LoadRecordFromFile<ActiveSaveData>(GetInGameSaveDataPath());
}

}  // namespace Game
