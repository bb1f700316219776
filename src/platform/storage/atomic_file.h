#pragma once
// Atomic whole-file replacement, the only way the game writes its files.

#include <filesystem>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform {

// What happens to the version that a write replaces.
enum class BackupPolicy {
    KeepPrevious,  // it becomes `<name>.bak` (the normal case)
    LeaveBackup,   // it is dropped and `<name>.bak` stays as it is (a version not worth keeping,
                   // e.g. one repaired from a damaged file, must not push a good .bak out)
};

// Replaces `file` with `bytes`:
//   1. writes a temporary file next to it and fsyncs it;
//   2. if `file` exists and `policy` is KeepPrevious, makes that version `<name>.bak`
//      (replacing an older .bak);
//   3. renames the temporary file over `file` and fsyncs the folder.
// A crash or kill at any instant leaves `file` either as it was or completely new, never torn
// or empty; a temporary left behind by a kill is never read. Missing folders are created.
// On error `file` is unchanged (its .bak may already be a copy of it) and the reason is
// returned; if only the final folder flush fails, the new file is in place and the error says so.
StorageStatus WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                              BackupPolicy policy = BackupPolicy::KeepPrevious);

// Removes the temporaries of `file` and of its .bak (`<name>.tmp.<pid>.<n>`,
// `<name>.bak.tmp.<pid>.<n>`) that writes interrupted by a kill or a crash left behind. Those of
// a process that is still running are left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// `<file>.bak`: the version that the latest WriteFileAtomic replaced.
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

}  // namespace platform
