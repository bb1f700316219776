#pragma once
// LocalDiskSaveManager: keeps the progress record in "SaveFile.tavlo" in the data folder
// (platform::DataFolder::Current()), in the format of save_record_file.h. No state of its own;
// the service locator creates it as a plain object. A failed save is also reported on stderr.

#include <filesystem>

#include "shell/save/i_game_save_manager.h"

namespace Game {

class LocalDiskSaveManager final : public IGameSaveManager {
public:
    static constexpr const char* kSaveFileName = "SaveFile.tavlo";

    // DataFolder::Current() / "SaveFile.tavlo".
    std::filesystem::path GetInGameSaveDataPath() const;

protected:
    platform::StorageStatus WriteRecord(const ActiveSaveData& data) override;
    LoadedSaveRecord<ActiveSaveData> ReadRecord(std::type_identity<ActiveSaveData>) override;
};

}  // namespace Game
