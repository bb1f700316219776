#pragma once
// Save files: one save record per file, as UTF-8 JSON with a byte-order mark, compact, written
// atomically with the previous version kept as `<name>.bak` (platform::WriteFileAtomic).
// Loading recovers from bad files (platform::LoadWithRecovery): a file that cannot be read, is
// not valid JSON, is not a JSON object or has a member that cannot be read as its type
// ("levelNumber": "2", 2.5, 1e308) is damaged: it is kept aside under a new name, the .bak is
// tried, and one line on stderr says what happened. When no version is good, the readable
// members of the damaged file (the others at their defaults) are kept rather than nothing
// (outcome Salvaged). The progress record and the cosmetics record both go through
// SaveRecordToFile / LoadRecordFromFile with their own paths.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/atomic_file.h"
#include "platform/storage/recovering_load.h"
#include "platform/storage/storage_result.h"
#include "shell/save/save_record_json.h"

namespace Game {

template <class T>
struct LoadedSaveRecord {
    // NoFile and StartedNew come without a record: the caller starts from a new one. A
    // Salvaged record came from a damaged file.
    platform::LoadOutcome outcome = platform::LoadOutcome::NoFile;
    std::optional<T> record;
};

// Writes byte-order mark + compact `content` to `file`, atomically.
platform::StorageStatus WriteSaveFile(const std::filesystem::path& file, const nlohmann::ordered_json& content,
                                      platform::BackupPolicy policy = platform::BackupPolicy::KeepPrevious);

// The save file's text as a JSON object, or why it is unusable (naming `source`).
platform::StorageResult<nlohmann::json> ParseSaveFileText(std::string_view text,
                                                          const std::filesystem::path& source);

// Why `source` is damaged: the members that could not be read as their type.
platform::StorageError MismatchedMembersError(const std::filesystem::path& source,
                                              const std::vector<std::string>& members);
// One stderr line per list of `source` that was longer than its bound and was cut.
void ReportCutLists(const std::filesystem::path& source, const std::vector<std::string>& lists);

template <SaveFileRecord T>
platform::StorageStatus SaveRecordToFile(const std::filesystem::path& file, const T& record,
                                         platform::BackupPolicy policy = platform::BackupPolicy::KeepPrevious) {
    return WriteSaveFile(file, ToSaveJson(record), policy);
}

template <SaveFileRecord T>
LoadedSaveRecord<T> LoadRecordFromFile(const std::filesystem::path& file) {
    LoadedSaveRecord<T> loaded;
    // Reads `text` into `record`; `isObject` tells whether the text was a JSON object at all
    // (then `record` holds every member that could be read).
    const auto read = [](std::string_view text, const std::filesystem::path& source, T& record, bool& isObject) {
        platform::StorageResult<nlohmann::json> object = ParseSaveFileText(text, source);
        isObject = object.ok();
        if (!object) return object.status();
        SaveJsonReader reader;
        reader.ReadRecord(*object, record);
        ReportCutLists(source, reader.cutLists());
        if (!reader.mismatchedMembers().empty())
            return platform::StorageStatus(MismatchedMembersError(source, reader.mismatchedMembers()));
        return platform::StorageStatus::Ok();
    };
    const auto accept = [&](std::string_view text, const std::filesystem::path& source) {
        T record;
        bool isObject = false;
        platform::StorageStatus status = read(text, source, record, isObject);
        if (status) loaded.record = std::move(record);
        return status;
    };
    const auto salvage = [&](std::string_view text, const std::filesystem::path& source) {
        T record;
        bool isObject = false;
        read(text, source, record, isObject);
        if (!isObject) return platform::StorageStatus(platform::StorageError{source.string() + " holds nothing readable"});
        loaded.record = std::move(record);
        return platform::StorageStatus::Ok();
    };
    loaded.outcome = platform::LoadWithRecovery(file, accept, salvage).outcome;
    return loaded;
}

}  // namespace Game
