// Fuzz target: the progress file as the game loads it (through real files, with a .bak),
// then repaired, saved and loaded again. Loading never crashes or throws; whatever is loaded
// lies within the saved bounds; saving it and loading again gives the same record; no saved
// list is longer than its bound.

#include <cstdint>

#include "fuzz_support.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/text_file.h"
#include "shell/save/local_disk_save_manager.h"
#include "shell/save/saved_value_bounds.h"

using fuzz_support::FuzzCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::FuzzScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Fresh();
    platform::DataFolder::SetCurrent(folder);
    Game::LocalDiskSaveManager manager;
    const std::string_view text = fuzz_support::AsText(data, size);
    // The input as the progress file; half the time a good .bak sits beside it.
    fuzz_support::WriteBytes(manager.GetInGameSaveDataPath(), text);
    const bool withBackup = size > 0 && (data[0] & 1) != 0;
    Game::ActiveSaveData good;
    good.SetLevelNumber(9);
    if (withBackup) {
        FuzzCheck(Game::SaveRecordToFile(manager.GetInGameSaveDataPath().string() + ".bak", good).ok(),
                  "a .bak can be written");
    }

    auto loaded = manager.LoadWithOutcome<Game::ActiveSaveData>();
    Game::ActiveSaveData record = loaded.record.value_or(Game::ActiveSaveData{});
    std::vector<std::string> repairs;
    Game::ClampToSavedBounds(record, repairs);
    FuzzCheck(repairs.empty(), "a loaded record is already within its bounds");
    FuzzCheck(record.allUpgradeSaveDataList.size() <= Game::kMaxSavedListLength &&
                  record.zoneSaveDataList.size() <= Game::kMaxSavedListLength,
              "saved lists keep their bound");
    if (withBackup && loaded.outcome == platform::LoadOutcome::RecoveredFromBackup) {
        FuzzCheck(record == good, "a damaged file recovers the good .bak");
    }

    FuzzCheck(manager.Save(record).ok(), "the loaded record can be saved");
    Game::LocalDiskSaveManager again;
    const auto reloaded = again.LoadWithOutcome<Game::ActiveSaveData>();
    FuzzCheck(reloaded.outcome == platform::LoadOutcome::Loaded && reloaded.record && *reloaded.record == record,
              "a saved record loads back unchanged");
    return 0;
}
