/*
 * Holds the parts of saving and loading that do not depend on the record type, so the templates in
 * the header only convert between records and JSON.
 */
#include "shell/save/save_record_file.h"

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"

namespace Game {

platform::StorageStatus WriteSaveFile(const std::filesystem::path& file,
                                      const nlohmann::ordered_json& content) {
    // The mark has to be the first bytes of the file, so the JSON is appended to it.
    std::string bytes(platform::kUtf8ByteOrderMark);
    bytes += platform::ToCompactJson(content);
    return platform::WriteFileAtomic(file, bytes);
}

platform::StorageResult<nlohmann::json> ParseSaveFileText(std::string_view text,
                                                          const std::filesystem::path& source) {
    return platform::ParseJsonObject(text, source.string());
}

void ReportMismatchedMembers(const std::filesystem::path& source, const std::vector<std::string>& members) {
    if (members.empty()) return;
    std::string list;
    for (const std::string& member : members) {
        // Skips the separator before the first member: "score" and "level" become "score, level".
        if (!list.empty()) list += ", ";
        list += member;
    }
    platform::log::Warning(source.string() + ": kept the defaults of members of the wrong type: " + list);
}

}  // namespace Game
