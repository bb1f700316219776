/*
 * Turns JSON content into save-file bytes and text back into JSON, and words the messages about
 * damaged or cut members. The header's templates call these functions.
 */
#include "shell/save/save_record_file.h"

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"

namespace Game {

platform::StorageStatus WriteSaveFile(const std::filesystem::path& file, const nlohmann::ordered_json& content,
                                      platform::BackupPolicy policy) {
    // The whole text is built in memory, mark first, before the file is touched.
    std::string bytes(platform::kUtf8ByteOrderMark);
    bytes += platform::ToCompactJson(content);
    return platform::WriteFileAtomic(file, bytes, policy);
}

platform::StorageResult<nlohmann::json> ParseSaveFileText(std::string_view text,
                                                          const std::filesystem::path& source) {
    return platform::ParseJsonObject(text, source.string());
}

namespace {

// Gives "score, highScore" for those two names and an empty text for no items.
std::string Joined(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

}  // namespace

// Only builds the error; the load's read step returns it as a failed status.
platform::StorageError MismatchedMembersError(const std::filesystem::path& source,
                                              const std::vector<std::string>& members) {
    return {source.string() + " is damaged: members that cannot be read as their type: " + Joined(members)};
}

// A cut list is a warning, not an error: with 1030 entries the first 1024 are kept and the load
// can still succeed.
void ReportCutLists(const std::filesystem::path& source, const std::vector<std::string>& lists) {
    if (lists.empty()) return;
    platform::log::Warning(source.string() + ": kept the first " + std::to_string(kMaxSavedListLength) +
                           " entries of lists that were longer: " + Joined(lists));
}

}  // namespace Game
