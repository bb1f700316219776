#include "platform/storage/keep_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/posix_io.h"

namespace platform {
namespace {

constexpr int kMaxKeptVersions = 10000;

// Renames `from` to `to` only if `to` does not exist; returns 0 or an errno value (EEXIST when
// the name is taken).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has neither RENAME_NOREPLACE nor hard links; only this page's
    // one thread writes the data folder, so a look before the rename cannot race.
    struct stat existing;
    if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    if (::rename(from.c_str(), to.c_str()) != 0) return errno;
    return 0;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: a hard link also refuses an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
#endif
}

}  // namespace

StorageResult<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    for (int number = 1; number <= kMaxKeptVersions; ++number) {
        const std::filesystem::path kept = file.string() + ".corrupt-" + std::to_string(number);
        const int error = RenameWithoutReplacing(file, kept);
        if (error == EEXIST) continue;
        if (error != 0) return storage_detail::SystemError("keep aside", file, error);
        // The move itself has happened; a failed folder flush only weakens its durability.
        if (StorageStatus synced = storage_detail::SyncFolder(storage_detail::FolderOf(file)); !synced) {
            log::Warning(synced.error());
        }
        return kept;
    }
    return StorageError{"cannot keep aside " + file.string() + ": every name up to .corrupt-" +
                        std::to_string(kMaxKeptVersions) + " is taken"};
}

}  // namespace platform
