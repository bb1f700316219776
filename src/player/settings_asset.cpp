/*
 * Locates JSON settings files, reads them into objects and checks single fields. Failures come
 * back as storage errors for the caller to handle, and field errors name their source and field.
 * Text already in memory can enter at ParseSettingsObject, which ReadSettingsObject also uses once
 * the file is read.
 */
#include "player/settings_asset.h"

#include <cmath>

#include "platform/storage/asset_folder.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"

namespace Game {

std::filesystem::path SettingsAssetPath(std::string_view name) {
    return platform::AssetFolder::PathOf("settings/" + std::string(name) + ".json");
}

std::string SettingsAssetDisplayName(const std::filesystem::path& file) {
    return platform::AssetFolder::DisplayName(file);
}

platform::StorageResult<nlohmann::json> ParseSettingsObject(std::string_view jsonText,
                                                            std::string_view sourceName) {
    return platform::ParseJsonObject(jsonText, sourceName);
}

platform::StorageResult<nlohmann::json> ReadSettingsObject(const std::filesystem::path& file) {
    auto text = platform::ReadTextFile(file);
    // A failed read is passed on with its own error, and parsing is not attempted.
    if (!text) return platform::StorageError{text.error()};
    return ParseSettingsObject(text.value(), SettingsAssetDisplayName(file));
}

platform::StorageError SettingsFieldError(std::string_view source, std::string_view field,
                                          std::string_view problem) {
    return {std::string(source) + ": field \"" + std::string(field) + "\" " + std::string(problem)};
}

namespace settings_detail {

platform::StorageStatus ReadNonNegativeNumber(const nlohmann::json& object, std::string_view source,
                                              const char* field, float& out) {
    auto found = object.find(field);
    if (found == object.end()) return SettingsFieldError(source, field, "is missing");
    if (!found->is_number()) return SettingsFieldError(source, field, "must be a number");
    const double value = found->get<double>();
    // The check is made on the double, before narrowing: a float holds up to about 3.4e38, so the
    // 1e30 limit keeps the cast finite.
    if (!std::isfinite(value) || std::abs(value) > 1e30) {
        return SettingsFieldError(source, field, "must be a finite number");
    }
    if (value < 0.0) return SettingsFieldError(source, field, "must not be negative");
    // Written only after the checks have passed, so a failed read leaves the caller's value
    // untouched.
    out = static_cast<float>(value);
    return platform::StorageStatus::Ok();
}

}  // namespace settings_detail

}  // namespace Game
