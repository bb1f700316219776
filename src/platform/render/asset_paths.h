#pragma once
// Finding the game's bundled files (fonts, textures) at run time, in the game's asset folder
// (platform::AssetFolder decides where that is).

#include <filesystem>
#include <string_view>

namespace platform {

// The file for `relativePath` in the asset folder; empty when it does not exist.
std::filesystem::path FindAssetFile(std::string_view relativePath);

}  // namespace platform
