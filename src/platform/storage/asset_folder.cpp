/*
 * Searches a list of possible places for the folder of built-in content and remembers the choice.
 * Current resolves when no choice is stored and keeps the result; SetCurrent stores or clears that
 * same state. PathOf and DisplayName both go through Current, so calling either one can trigger
 * the search.
 */
#include "platform/storage/asset_folder.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// The static is built on the first call, so it is ready even for code that runs during static
// initialisation.
std::optional<std::filesystem::path>& CurrentAssetFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

bool IsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::optional<std::filesystem::path> ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) return std::nullopt;
    return executable.parent_path();
}

std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> candidates;
    if (const char* environment = std::getenv("BOUNCEFOLD_ASSETS"); environment && *environment) {
        candidates.emplace_back(environment);
    }
    if (auto exe = ExecutableFolder()) {
        candidates.push_back(*exe / "assets");
        candidates.push_back(*exe / ".." / "assets");
        candidates.push_back(*exe / ".." / ".." / "assets");
        candidates.push_back(*exe / ".." / "share" / "bouncefold" / "assets");
    }
    candidates.emplace_back(BF_SOURCE_ASSETS_DIR);
    return candidates;
}

}  // namespace

StorageResult<std::filesystem::path> AssetFolder::Resolve() {
    std::string tried;
    for (const std::filesystem::path& candidate : Candidates()) {
        const std::filesystem::path normal = candidate.lexically_normal();
        if (IsFolder(normal)) return normal;
        tried += (tried.empty() ? "" : ", ") + normal.string();
    }
    return StorageError{"no assets folder found (tried " + tried + ")"};
}

const std::filesystem::path& AssetFolder::Current() {
    std::optional<std::filesystem::path>& folder = CurrentAssetFolder();
    if (!folder) {
        StorageResult<std::filesystem::path> resolved = Resolve();
        if (resolved) {
            folder = *resolved;
        } else {
            log::Warning(resolved.error());
            // The fallback is stored without checking that it exists, so the warning is not
            // repeated on later calls.
            folder = std::filesystem::path(BF_SOURCE_ASSETS_DIR).lexically_normal();
        }
    }
    return *folder;
}

void AssetFolder::SetCurrent(std::filesystem::path folder) {
    if (folder.empty()) {
        CurrentAssetFolder().reset();
    } else {
        CurrentAssetFolder() = std::move(folder);
    }
}

std::filesystem::path AssetFolder::PathOf(std::string_view relativePath) {
    return Current() / std::filesystem::path(relativePath);
}

std::string AssetFolder::DisplayName(const std::filesystem::path& file) {
    std::filesystem::path root = Current().lexically_normal();
    // A root written as /x/assets/ has an empty last component; dropping it gives /x/assets, whose
    // filename becomes the prefix below.
    if (root.filename().empty()) root = root.parent_path();
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(root);
    // With root /x/assets, /x/assets/a/b.json gives a/b.json, while /x/c.json gives ../c.json and
    // counts as outside. An empty result means that no relative path exists, as between an
    // absolute and a relative path.
    if (relative.empty() || *relative.begin() == "..") return file.string();
    return (root.filename() / relative).generic_string();
}

}  // namespace platform
