#pragma once
// AssetFolder: where the game's read-only content is found (levels, settings assets, fonts).
// Every reader of built-in content asks this one place, so the program, an installed copy and
// the tests all see the same files.
//
// Resolution, first match wins (a candidate counts only when it is an existing folder):
//   1. the folder given to SetCurrent (a program flag, or a test's own copy);
//   2. $BOUNCEFOLD_ASSETS, when set;
//   3. next to the running executable: <exe dir>/assets, <exe dir>/../assets,
//      <exe dir>/../../assets (a build tree inside the source tree: build-x/app/bouncefold),
//      <exe dir>/../share/bouncefold/assets (an install prefix);
//   4. the source tree's assets folder, compiled in (BF_SOURCE_ASSETS_DIR).
// When none exists, Current() answers the compiled-in folder with a warning, so that the
// first read fails with a message naming the missing file.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform {

class AssetFolder {
public:
    // The first existing candidate of steps 2 to 4, or an error listing what was tried.
    static StorageResult<std::filesystem::path> Resolve();

    // The folder content is read from (resolved on first use, then kept).
    static const std::filesystem::path& Current();
    // Makes `folder` current; an empty path forgets the choice (the next Current() resolves).
    static void SetCurrent(std::filesystem::path folder);

    // Current() / relativePath, e.g. PathOf("levels/levels.json").
    static std::filesystem::path PathOf(std::string_view relativePath);

    // How messages name a content file: relative to the parent of the asset folder when the
    // file lies inside it ("assets/levels/Level_3.json"), otherwise the path as given.
    static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace platform
