/*
 * Owns one temporary directory for the lifetime of a test object: construction creates it under a
 * unique name and points platform::DataFolder at it, and destruction clears that setting before
 * deleting the tree. The free helpers go around the storage code with plain streams, so a test can
 * plant exact bytes and compare exact bytes.
 */
#pragma once
// A fresh temporary folder per test, made the data folder for the test's duration, plus small
// file helpers for checking what storage left on disk.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/data_folder.h"

namespace storage_test {

class ScopedDataFolder {
public:
    ScopedDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bf-storage-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so the pattern must be
        // writable and is copied to _path after the call.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
        _path = pattern;
        platform::DataFolder::SetCurrent(_path);
    }
    ~ScopedDataFolder() {
        platform::DataFolder::SetCurrent({});
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing filesystem_error out of a destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the first object still uses it.
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Names of every entry in `folder`, sorted.
inline std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no specified order, so sorting is what makes the list
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

inline void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace storage_test
