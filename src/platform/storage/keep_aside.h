#pragma once
// Keeping unreadable or corrupt files out of harm's way.

#include <filesystem>

#include "platform/storage/storage_result.h"

namespace platform {

// Moves `file` to the first unused name `<name>.corrupt-1`, `<name>.corrupt-2`, ... in the same
// folder and returns that name. It never replaces an existing file, and nothing in the game
// deletes or writes the kept file afterwards: it stays for the player or a developer to inspect.
StorageResult<std::filesystem::path> KeepAside(const std::filesystem::path& file);

}  // namespace platform
