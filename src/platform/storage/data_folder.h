#pragma once
// The folder that holds every file the game writes (progress, cosmetics, settings, logs).

#include <filesystem>

#include "platform/storage/storage_result.h"

namespace platform {

class DataFolder {
public:
    static constexpr const char* kApplicationFolderName = "bouncefold";

    // The folder for this run: `overrideFolder` (made absolute) when not empty, else
    // $XDG_DATA_HOME/bouncefold when that variable holds an absolute path, else
    // $HOME/.local/share/bouncefold. An error when none of them is available.
    static StorageResult<std::filesystem::path> Resolve(const std::filesystem::path& overrideFolder = {});

    // Resolve, create the folder (and parents) if missing, and make it the current folder.
    // Called once by the program at start with the --data-dir value (empty when not given).
    static StorageStatus Establish(const std::filesystem::path& overrideFolder = {});

    // The folder files are read from and written to. Set by Establish or SetCurrent; before
    // either, the environment's folder (Resolve()), or "bouncefold-data" in the working folder
    // with a warning if the environment names none. The folder may not exist yet: every write
    // creates it on demand.
    static const std::filesystem::path& Current();

    // Makes `folder` current (tests point it at a temporary folder). An empty path forgets the
    // choice, so that the next Current() resolves from the environment again.
    static void SetCurrent(std::filesystem::path folder);
};

}  // namespace platform
