#pragma once
// Save files: one save record per file, as UTF-8 JSON with a byte-order mark, compact, written
// atomically with the previous version kept as `<name>.bak` (platform::WriteFileAtomic).
// Loading recovers from bad files (platform::LoadWithRecovery): a file that cannot be read, is
// not valid JSON or is not a JSON object is kept aside under a new name, the .bak is tried, and
// one line on stderr says what happened. The progress record and the cosmetics record both go
// through SaveRecordToFile / LoadRecordFromFile with their own paths.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/recovering_load.h"
#include "platform/storage/storage_result.h"
#include "shell/save/save_record_json.h"

namespace Game {

template <class T>
struct LoadedSaveRecord {
    // NoFile and StartedNew come without a record: the caller starts from a new one.
    platform::LoadOutcome outcome = platform::LoadOutcome::NoFile;
    std::optional<T> record;
};

// Writes byte-order mark + compact `content` to `file`, atomically.
platform::StorageStatus WriteSaveFile(const std::filesystem::path& file,
                                      const nlohmann::ordered_json& content);

// The save file's text as a JSON object, or why it is unusable (naming `source`).
platform::StorageResult<nlohmann::json> ParseSaveFileText(std::string_view text,
                                                          const std::filesystem::path& source);

// One stderr line listing the members of `source` that kept their defaults; nothing if none.
void ReportMismatchedMembers(const std::filesystem::path& source, const std::vector<std::string>& members);

template <SaveFileRecord T>
platform::StorageStatus SaveRecordToFile(const std::filesystem::path& file, const T& record) {
    return WriteSaveFile(file, ToSaveJson(record));
}

template <SaveFileRecord T>
LoadedSaveRecord<T> LoadRecordFromFile(const std::filesystem::path& file) {
    LoadedSaveRecord<T> loaded;
    const auto accept = [&loaded](std::string_view text, const std::filesystem::path& source) {
        platform::StorageResult<nlohmann::json> object = ParseSaveFileText(text, source);
        if (!object) return object.status();
        SaveJsonReader reader;
        T record;
        reader.ReadRecord(*object, record);
        ReportMismatchedMembers(source, reader.mismatchedMembers());
        loaded.record = std::move(record);
        return platform::StorageStatus::Ok();
    };
    loaded.outcome = platform::LoadWithRecovery(file, accept).outcome;
    return loaded;
}

}  // namespace Game
