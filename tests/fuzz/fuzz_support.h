#pragma once
// Shared helpers of the fuzz targets (libFuzzer, built with tools/run-fuzz.sh).
//
// FuzzCheck: a broken promise of the code under test; aborts so that libFuzzer records the
// input as a finding. FuzzScratchFolder: one folder per process under $TMPDIR for targets that
// must go through real files; each input starts from an empty folder.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz_support {

inline void FuzzCheck(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class FuzzScratchFolder {
public:
    FuzzScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        _path = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                ("bouncefold-fuzz-" + std::to_string(::getpid()));
    }
    ~FuzzScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // Empties the folder (creating it) and answers it.
    const std::filesystem::path& Fresh() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        std::filesystem::create_directories(_path, ignored);
        return _path;
    }

private:
    std::filesystem::path _path;
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

}  // namespace fuzz_support
