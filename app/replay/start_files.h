#pragma once
// The data folder's files a run starts from (StartFileNames()): read before a recorded run,
// written back into a replay's own folder.

#include <filesystem>
#include <string>
#include <vector>

#include "replay/recording.h"

namespace bouncefold_app::replay {

// The files as they are now in `folder` (a missing file is recorded as missing). Returns
// false (with `error`) when one exists but cannot be read.
bool ReadStartFiles(const std::filesystem::path& folder, std::vector<StartFile>& files, std::string& error);

// A replay's folder must be given and be new or empty, so the replay never mixes with or
// overwrites someone's progress. Empty when it may be used, else the reason.
std::string CheckReplayFolder(const std::string& dataDir);

// Writes the recorded files into `folder` byte for byte; empty on success, else the reason.
std::string RestoreStartFiles(const std::vector<StartFile>& files, const std::filesystem::path& folder);

}  // namespace bouncefold_app::replay
