#pragma once
// Finding the game's bundled files (fonts, textures) at run time.
//
// A relative asset path such as "fonts/DejaVuSans.ttf" is looked up, in this order, under:
//   1. $BOUNCEFOLD_ASSETS (when set),
//   2. "assets" next to the executable, one and two folders up, and in ../share/bouncefold,
//   3. the source tree's assets folder (development builds).
// The first existing file wins.

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The folders searched, in order (existing or not).
std::vector<std::filesystem::path> AssetSearchFolders();
// The first existing file for `relativePath`; empty when none exists.
std::filesystem::path FindAssetFile(std::string_view relativePath);

}  // namespace platform
