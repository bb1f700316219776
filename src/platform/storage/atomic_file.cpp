/*
 * Replaces files by staging the new bytes under a sibling name and renaming them into place. The
 * order carries the guarantee: the staged copy is flushed first, then the old version gets its
 * backup name, then the rename happens, and the folder flush makes the new names durable. The
 * names built here and the prefixes matched by the cleanup form one scheme, so a change to either
 * must be made in both.
 */
#include "platform/storage/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/storage/posix_io.h"
#include "platform/storage/text_file.h"

namespace platform {
namespace {

using storage_detail::EntryExists;
using storage_detail::SystemError;
using storage_detail::UniqueSibling;

// Gives the current version of `file` the name `backup`, without a moment in which `backup`
// is missing or partial: a hard link (or, where links are not supported, a durable copy)
// under a temporary name is renamed over the old backup.
StorageStatus KeepCurrentVersionAsBackup(const std::filesystem::path& file,
                                         const std::filesystem::path& backup) {
    // A first write has no earlier version to keep, so an existing backup stays as it is.
    if (!EntryExists(file)) return StorageStatus::Ok();
    const std::filesystem::path staged = UniqueSibling(backup, ".tmp");
    // The link gives the old content a second name without copying it. The later rename over
    // `file` only repoints that name, so the backup goes on holding the old bytes.
    if (::link(file.c_str(), staged.c_str()) != 0) {
        StorageResult<std::string> current = ReadFileBytes(file);
        if (!current)
            return StorageError{"cannot keep a backup of " + file.string() + ": " + current.error()};
        if (StorageStatus copied = storage_detail::WriteNewFileDurably(staged, *current); !copied) {
            ::unlink(staged.c_str());
            return copied;
        }
    }
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        // `errno` is saved first because the unlink may overwrite it.
        const int error = errno;
        ::unlink(staged.c_str());
        return SystemError("replace", backup, error);
    }
    return StorageStatus::Ok();
}

}  // namespace

std::filesystem::path BackupPathFor(const std::filesystem::path& file) {
    return file.string() + ".bak";
}

StorageStatus WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, BackupPolicy policy) {
    const std::filesystem::path folder = storage_detail::FolderOf(file);
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return SystemError("create folder", folder, folderError.value());

    // Staging in the target's own folder keeps both names on one file system, which rename needs.
    const std::filesystem::path staged = UniqueSibling(file, ".tmp");
    if (StorageStatus written = storage_detail::WriteNewFileDurably(staged, bytes); !written) {
        ::unlink(staged.c_str());
        return written;
    }
    // The backup is touched only once the new bytes are on disk, so a failed write, such as on a
    // full disk, leaves both the file and its backup alone.
    if (policy == BackupPolicy::KeepPrevious) {
        if (StorageStatus backedUp = KeepCurrentVersionAsBackup(file, BackupPathFor(file)); !backedUp) {
            ::unlink(staged.c_str());
            return backedUp;
        }
    }
    if (::rename(staged.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return SystemError("replace", file, error);
    }
    // The staged name is already gone here, so there is nothing to unlink.
    if (StorageStatus synced = storage_detail::SyncFolder(folder); !synced) {
        return StorageError{file.string() +
                            " was replaced but may not survive a power loss: " + synced.error()};
    }
    return StorageStatus::Ok();
}

int RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = storage_detail::FolderOf(file);
    const std::string name = file.filename().string();
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    for (const auto& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        std::optional<long> writer;
        // For `a.json`, the entry `a.json.tmp.412.3` matches the first prefix and leaves `412.3`,
        // which gives writer 412; `a.json.bak.tmp.412.4` matches the second.
        for (const std::string& prefix : {name + ".tmp.", name + ".bak.tmp."}) {
            if (entryName.rfind(prefix, 0) == 0) writer = storage_detail::TemporaryWriterId(entryName.substr(prefix.size()));
            if (writer) break;
        }
        // This process counts as running too, so its own temporaries are left alone.
        if (!writer || storage_detail::ProcessIsRunning(*writer)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace platform
