#pragma once
// Whole-file reads of the data folder's files.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace platform {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// True when `file` names a regular file (links followed).
bool FileExists(const std::filesystem::path& file);

// Every byte of `file`, unchanged.
StorageResult<std::string> ReadFileBytes(const std::filesystem::path& file);

// The file as UTF-8 text, without a leading byte-order mark if it has one. The bytes are not
// checked for valid UTF-8 here; the JSON parser rejects malformed sequences.
StorageResult<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace platform
