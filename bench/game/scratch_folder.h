#pragma once
// ScratchFolder: a fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes away. Each benchmarked run gets its own data folder
// this way, so every run starts as a fresh install.

#include <filesystem>

namespace bench_game {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace bench_game
