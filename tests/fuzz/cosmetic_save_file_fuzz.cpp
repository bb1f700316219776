// Fuzz target: the cosmetic save file as the game loads it, then saved and loaded again.
// Loading never crashes or throws; what is loaded lies within the saved bounds; saving it and
// loading again gives the same record.

#include <cstdint>

#include "cosmetics/save/cosmetic_local_disk_save_manager.h"
#include "fuzz_support.h"
#include "platform/storage/data_folder.h"
#include "shell/save/saved_value_bounds.h"

using fuzz_support::FuzzCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::FuzzScratchFolder scratch;
    platform::DataFolder::SetCurrent(scratch.Fresh());
    const Game::CosmeticLocalDiskSaveManager manager;
    fuzz_support::WriteBytes(manager.GetInGameSaveDataPath(), fuzz_support::AsText(data, size));
    const auto loaded = manager.Load();
    Game::CosmeticSaveData record = loaded.record.value_or(Game::CosmeticSaveData{});
    std::vector<std::string> repairs;
    Game::ClampToSavedBounds(record, repairs);
    FuzzCheck(repairs.empty(), "a loaded record is already within its bounds");
    FuzzCheck(record.CostumeList.size() <= Game::kMaxSavedListLength &&
                  record.AccessoryList.size() <= Game::kMaxSavedListLength,
              "saved lists keep their bound");
    FuzzCheck(manager.Save(record).ok(), "the loaded record can be saved");
    const auto reloaded = manager.Load();
    FuzzCheck(reloaded.outcome == platform::LoadOutcome::Loaded && reloaded.record && *reloaded.record == record,
              "a saved record loads back unchanged");
    return 0;
}
