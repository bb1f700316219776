#include "cosmetics/save/cosmetic_local_disk_save_manager.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "shell/save/save_record_file.h"

namespace Game {

std::filesystem::path CosmeticLocalDiskSaveManager::GetInGameSaveDataPath() const {
    return platform::DataFolder::Current() / kSaveFileName;
}

CosmeticLocalDiskSaveManager::Loaded CosmeticLocalDiskSaveManager::Load() const {
    LoadedSaveRecord<CosmeticSaveData> loaded = LoadRecordFromFile<CosmeticSaveData>(GetInGameSaveDataPath());
    if (loaded.outcome == platform::LoadOutcome::StartedNew) {
        platform::log::Warning("cosmetics start from a new record: the cosmetic save file could not be used");
    }
    return {loaded.outcome, std::move(loaded.record)};
}

platform::StorageStatus CosmeticLocalDiskSaveManager::Save(const CosmeticSaveData& data) const {
    platform::StorageStatus saved = SaveRecordToFile(GetInGameSaveDataPath(), data);
    if (!saved) platform::log::Warning("cosmetics not saved: " + saved.error());
    return saved;
}

}  // namespace Game
