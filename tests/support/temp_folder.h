/*
 * Creates a randomly named folder when constructed and deletes it with its contents when
 * destroyed.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("bouncefold-test-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // This overload reports failure through the code instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
