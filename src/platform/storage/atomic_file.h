#pragma once
// Atomic whole-file replacement, the only way the game writes its files.

#include <filesystem>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform {

// Replaces `file` with `bytes`:
//   1. writes a temporary file next to it and fsyncs it;
//   2. if `file` exists, makes that version `<name>.bak` (replacing an older .bak);
//   3. renames the temporary file over `file` and fsyncs the folder.
// A crash or kill at any instant leaves `file` either as it was or completely new, never torn
// or empty; a temporary left behind by a kill is never read. Missing folders are created.
// On error `file` is unchanged (its .bak may already be a copy of it) and the reason is
// returned; if only the final folder flush fails, the new file is in place and the error says so.
StorageStatus WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// `<file>.bak`: the version that the latest WriteFileAtomic replaced.
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

}  // namespace platform
