/*
 * Carries the run's starting files between a data folder and a recording. Reading keeps absent
 * files as entries without bytes, and restoring skips those, so the replay starts with the same
 * files present and the same ones missing.
 */
#include "replay/start_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace bouncefold_app::replay {

namespace fs = std::filesystem;

// On failure `files` holds just the entries read before the failing one.
bool ReadStartFiles(const fs::path& folder, std::vector<StartFile>& files, std::string& error) {
    files.clear();
    for (const std::string& name : StartFileNames()) {
        const fs::path path = folder / name;
        StartFile file{name, std::nullopt};
        std::error_code code;
        if (fs::exists(path, code)) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that exists but will not open ends up here: the stream has failed without
            // reaching an end.
            if (!in && !in.eof()) {
                error = "cannot read " + path.string() + " for the recording";
                return false;
            }
            file.bytes = std::move(bytes);
        }
        files.push_back(std::move(file));
    }
    return true;
}

std::string CheckReplayFolder(const std::string& dataDir) {
    if (dataDir.empty()) return "--replay needs --data-dir FOLDER (a new or empty folder for the replay's files)";
    std::error_code code;
    const fs::path folder(dataDir);
    // A folder that does not exist yet is accepted; it is not created here.
    if (!fs::exists(folder, code)) return {};
    if (!fs::is_directory(folder, code)) return "the replay's --data-dir " + dataDir + " is not a folder";
    if (!fs::is_empty(folder, code) || code)
        return "the replay's --data-dir " + dataDir + " is not empty; give a new or empty folder (the replay " +
               "writes the recorded progress there)";
    return {};
}

// The folder must exist by now, since opening a file does not create its parents.
std::string RestoreStartFiles(const std::vector<StartFile>& files, const fs::path& folder) {
    for (const StartFile& file : files) {
        if (!file.bytes) continue;
        const fs::path path = folder / file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes->data(), static_cast<std::streamsize>(file.bytes->size()));
        // Closed before the check, because buffered bytes may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) return "cannot write " + path.string() + " for the replay";
    }
    return {};
}

}  // namespace bouncefold_app::replay
