#pragma once
// Internal POSIX helpers shared by the storage module (not part of its public surface).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform::storage_detail {

// Owns one open file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    // Closes now so that a close error can be reported; returns 0 or an errno value.
    int Close();

private:
    int _fd;
};

// "cannot <action> <path>: <system reason>"
StorageError SystemError(std::string_view action, const std::filesystem::path& path, int errorNumber);

// Creates `file` (which must not exist), writes `bytes` whole and fsyncs it.
StorageStatus WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder's entries (created, renamed, removed names) durable.
StorageStatus SyncFolder(const std::filesystem::path& folder);

// `<file><tag>.<process id>.<counter>`: a sibling name no other writer uses at the same time.
std::filesystem::path UniqueSibling(const std::filesystem::path& file, std::string_view tag);

// The process id of a UniqueSibling suffix "<pid>.<counter>" (after "<file><tag>."), or none
// when `suffix` is not of that form.
std::optional<long> TemporaryWriterId(std::string_view suffix);

// True when a process with that id exists (one we may not signal counts as existing).
bool ProcessIsRunning(long processId);

// True when a directory entry of that name exists (a dangling link counts).
bool EntryExists(const std::filesystem::path& path);

// The folder a file lives in ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& file);

}  // namespace platform::storage_detail
