/*
 * Wraps the POSIX calls that durable writes rest on and turns their `errno` values into storage
 * errors. A new file is created exclusively, written in full, flushed and closed, and after a
 * rename the caller flushes the folder. Temporary names carry the writer's process id, which a
 * later run reads back to tell whether that writer still exists.
 */
#include "platform/storage/posix_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <string>
#include <system_error>

#include "platform/storage/browser_storage.h"

namespace platform::storage_detail {

FileDescriptor::~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
}

int FileDescriptor::Close() {
    const int result = ::close(_fd);
    // Clearing the descriptor even after a failed close keeps the destructor from closing the same
    // number again, which might by then belong to another file.
    _fd = -1;
    return result == 0 ? 0 : errno;
}

StorageError SystemError(std::string_view action, const std::filesystem::path& path, int errorNumber) {
    return StorageError{"cannot " + std::string(action) + " " + path.string() + ": " +
                        std::error_code(errorNumber, std::generic_category()).message()};
}

// On a failure after the open, the partial file stays on disk and the caller unlinks it.
StorageStatus WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return SystemError("create", file, errno);
    const char* next = bytes.data();
    size_t left = bytes.size();
    // A write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round starts
    // at offset 4096 with 5904 left. Empty input skips the loop and still yields a flushed, empty
    // file.
    while (left > 0) {
        const ssize_t written = ::write(fd.get(), next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return SystemError("write", file, errno);
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
    if (::fsync(fd.get()) != 0) return SystemError("flush", file, errno);
    if (const int closeError = fd.Close(); closeError != 0) return SystemError("close", file, closeError);
    return StorageStatus::Ok();
}

StorageStatus SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return SystemError("open folder", folder, errno);
    // Some file systems do not sync folders and say so with EINVAL; their renames are as
    // durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return SystemError("flush folder", folder, errno);
    PersistBrowserStorage();
    return StorageStatus::Ok();
}

std::filesystem::path UniqueSibling(const std::filesystem::path& file, std::string_view tag) {
    // The process id separates processes and the atomic counter separates calls within one, across
    // threads too.
    static std::atomic<unsigned> counter{0};
    return std::filesystem::path(file.string() + std::string(tag) + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(++counter));
}

std::optional<long> TemporaryWriterId(std::string_view suffix) {
    const size_t dot = suffix.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == suffix.size()) return std::nullopt;
    const auto digits = [](std::string_view text) {
        // The limit of 18 digits keeps the number within a 64-bit `long`, so `std::stol` does not
        // throw there.
        return text.size() <= 18 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // `412.3` gives 412, while `412.`, `.3`, `412` and `4.1.2` give none, the last because its
    // second part still holds a dot.
    if (!digits(suffix.substr(0, dot)) || !digits(suffix.substr(dot + 1))) return std::nullopt;
    return std::stol(std::string(suffix.substr(0, dot)));
}

bool ProcessIsRunning(long processId) {
    // Zero and negative ids would make `kill` address process groups instead of one process.
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max()) return false;
    if (processId == ::getpid()) return true;
    // Signal 0 delivers nothing and only checks that the target exists.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

bool EntryExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace platform::storage_detail
