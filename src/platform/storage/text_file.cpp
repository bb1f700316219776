/*
 * Reads whole regular files through a descriptor that closes itself on every return; the text
 * variant reads the same bytes and strips one leading mark.
 */
#include "platform/storage/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/posix_io.h"

namespace platform {

using storage_detail::FileDescriptor;
using storage_detail::SystemError;

bool FileExists(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

StorageResult<std::string> ReadFileBytes(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return SystemError("open", file, errno);
    struct stat info {};
    // Asks the open descriptor, not the path, so type and size belong to the file being read even
    // if the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return SystemError("read", file, errno);
    // A directory can be opened read-only, so it is refused here with a clear reason.
    if (!S_ISREG(info.st_mode)) return SystemError("read", file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    std::string bytes;
    // The size is only a hint; the loop reads until end of file, so a file that grows or shrinks
    // is still handled.
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemError("read", file, errno);
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

StorageResult<std::string> ReadTextFile(const std::filesystem::path& file) {
    StorageResult<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return bytes;
    std::string text = std::move(bytes).value();
    if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
    return text;
}

}  // namespace platform
