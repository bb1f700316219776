/*
 * Resolves a relative asset path and confirms that a regular file is there.
 */
#include "platform/render/asset_paths.h"

#include <system_error>

#include "platform/storage/asset_folder.h"

namespace platform {

std::filesystem::path FindAssetFile(std::string_view relativePath) {
    const auto candidate = AssetFolder::PathOf(relativePath);
    std::error_code error;
    // The error_code overload makes a failed lookup answer empty instead of throwing.
    return std::filesystem::is_regular_file(candidate, error) ? candidate.lexically_normal() : std::filesystem::path();
}

}  // namespace platform
