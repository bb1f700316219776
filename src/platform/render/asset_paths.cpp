#include "platform/render/asset_paths.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}
}  // namespace

std::vector<std::filesystem::path> AssetSearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* env = std::getenv("BOUNCEFOLD_ASSETS"); env && *env) folders.emplace_back(env);
    if (const auto exe = ExecutableFolder(); !exe.empty()) {
        folders.push_back(exe / "assets");
        folders.push_back(exe / ".." / "assets");
        folders.push_back(exe / ".." / ".." / "assets");
        folders.push_back(exe / ".." / "share" / "bouncefold" / "assets");
    }
#ifdef BF_SOURCE_ASSETS_DIR
    folders.emplace_back(BF_SOURCE_ASSETS_DIR);
#endif
    return folders;
}

std::filesystem::path FindAssetFile(std::string_view relativePath) {
    for (const auto& folder : AssetSearchFolders()) {
        std::error_code error;
        const auto candidate = folder / relativePath;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
    }
    return {};
}

}  // namespace platform
