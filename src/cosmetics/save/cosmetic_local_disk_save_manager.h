#pragma once
// CosmeticLocalDiskSaveManager: keeps the cosmetic record in "CosmeticSaveFile.tavlo" in the
// data folder, in the format of the progress file (shell/save/save_record_file.h): UTF-8 with
// a byte-order mark, compact JSON, written atomically with the previous version as .bak. A
// file that cannot be read or parsed is kept aside under a new name, the .bak is tried, and
// one line on stderr says what happened; when neither is usable Load answers no record and
// the caller starts from a new one.

#include <filesystem>
#include <optional>

#include "cosmetics/save/cosmetic_save_data.h"
#include "platform/storage/recovering_load.h"
#include "platform/storage/storage_result.h"

namespace Game {

class CosmeticLocalDiskSaveManager {
public:
    static constexpr const char* kSaveFileName = "CosmeticSaveFile.tavlo";

    // DataFolder::Current() / "CosmeticSaveFile.tavlo".
    std::filesystem::path GetInGameSaveDataPath() const;

    struct Loaded {
        platform::LoadOutcome outcome = platform::LoadOutcome::NoFile;
        std::optional<CosmeticSaveData> record;
    };
    Loaded Load() const;
    // Replaces the file with `data`; a failure is also reported on stderr.
    platform::StorageStatus Save(const CosmeticSaveData& data) const;
};

}  // namespace Game
