#pragma once
// Loading a data file with its .bak as the fallback, keeping bad files aside.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/storage/storage_result.h"

namespace platform {

enum class LoadOutcome {
    NoFile,               // neither the file nor its .bak exists (a fresh install)
    Loaded,               // the file itself was read and accepted
    RecoveredFromBackup,  // the file was missing or bad; its .bak was accepted
    StartedNew,           // the file and/or its .bak existed but neither was usable
    Salvaged,             // neither was accepted; what could be read of one of them was kept
};

std::string_view ToString(LoadOutcome outcome);

// Decides whether the text of `source` is usable, and normally keeps what it parsed. Returns
// the reason when it is not, e.g. "SaveFile.tavlo is not valid JSON (...)".
using TextAcceptor = std::function<StorageStatus(std::string_view text, const std::filesystem::path& source)>;

struct RecoveringLoadResult {
    LoadOutcome outcome = LoadOutcome::NoFile;
    // Where bad versions were moved to (see KeepAside), in the order they were found.
    std::vector<std::filesystem::path> keptAside;
};

// Before anything is read, the temporaries that interrupted writes of `file` left behind are
// removed (RemoveStaleTemporaries).
// Reads `file` (a leading byte-order mark skipped) and hands it to `accept`. If the file
// cannot be read or is rejected, it is kept aside and `<file>.bak` is tried the same way; the
// .bak is also tried when `file` is missing but the .bak exists (a run that stopped between
// keeping a bad file aside and writing a new one). Bad files are never deleted or overwritten.
// When neither version is accepted and `salvage` is given, it is offered the texts of the
// rejected versions, the file's first; the first it takes gives Salvaged (the damaged files
// stay kept aside all the same).
// Whenever the result is RecoveredFromBackup, StartedNew or Salvaged, one line on stderr says
// what was wrong, where the bad files went and what was loaded; NoFile and Loaded print nothing.
RecoveringLoadResult LoadWithRecovery(const std::filesystem::path& file, const TextAcceptor& accept,
                                      const TextAcceptor& salvage = {});

}  // namespace platform
