/*
 * Lets mkdtemp choose and create a unique folder, then deletes the whole tree on destruction.
 */
#include "game/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench_game {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bouncefold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder like " + pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace bench_game
