#pragma once
// LocalDiskSaveManager: keeps the progress record in "SaveFile.tavlo" in the data folder
// (platform::DataFolder::Current()), in the format of save_record_file.h; the service locator
// creates it as a plain object. A failed save is returned to the caller, which reports it.
//
// A loaded record is brought into the saved bounds (saved_value_bounds.h) with one warning.
// A record that had to be repaired that way, or that was salvaged from a damaged file, is not
// trusted with the .bak: its saves replace the file but leave the .bak as it is, until a level
// has been played on it (OnLevelPlayed). So a bad file can never push the last good version out.

#include <filesystem>

#include "shell/save/i_game_save_manager.h"

namespace Game {

class LocalDiskSaveManager final : public IGameSaveManager {
public:
    static constexpr const char* kSaveFileName = "SaveFile.tavlo";

    // DataFolder::Current() / "SaveFile.tavlo".
    std::filesystem::path GetInGameSaveDataPath() const;
    void OnLevelPlayed() override { _protectBackup = false; }
    // True while saves leave the .bak alone (see above).
    bool ProtectsBackup() const { return _protectBackup; }

protected:
    platform::StorageStatus WriteRecord(const ActiveSaveData& data) override;
    LoadedSaveRecord<ActiveSaveData> ReadRecord(std::type_identity<ActiveSaveData>) override;

private:
    bool _protectBackup = false;
};

}  // namespace Game
