/*
 * Picks the folder for written files from an explicit choice or the environment and keeps it for
 * the process. Establish and Current both rely on Resolve, but Establish reports a failure to its
 * caller and creates the folder, while Current logs a warning and falls back without creating
 * anything. Both share one stored value, which SetCurrent replaces or clears.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/log.h"

namespace platform {
namespace {

std::optional<std::filesystem::path>& CurrentDataFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path> EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset; otherwise an empty HOME would give the
    // relative path .local/share.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

StorageResult<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& overrideFolder) {
    if (!overrideFolder.empty()) {
        std::error_code error;
        // Making the path absolute now ties it to the present working folder, so a later change of
        // directory does not move the data.
        std::filesystem::path absolute = std::filesystem::absolute(overrideFolder, error);
        if (error)
            return StorageError{"cannot use data folder " + overrideFolder.string() + ": " + error.message()};
        return absolute.lexically_normal();
    }
    // A relative XDG_DATA_HOME is skipped, and the search goes on with HOME.
    if (auto xdg = EnvironmentFolder("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / kApplicationFolderName;
    }
    if (auto home = EnvironmentFolder("HOME")) {
        return *home / ".local" / "share" / kApplicationFolderName;
    }
    return StorageError{"no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir"};
}

StorageStatus DataFolder::Establish(const std::filesystem::path& overrideFolder) {
    StorageResult<std::filesystem::path> folder = Resolve(overrideFolder);
    if (!folder) return folder.status();
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) return StorageError{"cannot create data folder " + folder->string() + ": " + error.message()};
    // The choice is stored after creation has succeeded, so a failed Establish leaves the previous
    // one in force.
    SetCurrent(*folder);
    return StorageStatus::Ok();
}

const std::filesystem::path& DataFolder::Current() {
    std::optional<std::filesystem::path>& folder = CurrentDataFolder();
    if (!folder) {
        StorageResult<std::filesystem::path> resolved = Resolve();
        if (resolved) {
            folder = *resolved;
        } else {
            log::Warning(resolved.error() + "; using bouncefold-data in the working folder");
            std::error_code error;
            std::filesystem::path local = std::filesystem::absolute("bouncefold-data", error);
            folder = error ? std::filesystem::path("bouncefold-data") : local;
        }
    }
    return *folder;
}

void DataFolder::SetCurrent(std::filesystem::path folder) {
    if (folder.empty()) {
        CurrentDataFolder().reset();
    } else {
        CurrentDataFolder() = std::move(folder);
    }
}

}  // namespace platform
