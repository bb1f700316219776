/*
 * Loads the studio settings from JSON and holds the set installed for this process. The file
 * loader hands its text to the parser, which checks the member types, then the host, and applies
 * the environment's key last. The first failed check ends the load with an error and no settings.
 */
#include "analytics/studio/studio_settings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/net/endpoint.h"
#include "platform/storage/text_file.h"

namespace Game {
namespace {

// Leaves the settings unset, which marks the load as rejected. The reason ends up in a message, so
// it must not quote the key or the file's text.
StudioSettingsLoad Rejected(const std::string& source, const std::string& reason) {
    StudioSettingsLoad load;
    load.error = "studio settings " + source + ": " + reason;
    return load;
}

// A function-local static is built on first use, so callers do not depend on the initialization
// order of globals.
std::optional<StudioSettings>& Installed() {
    static std::optional<StudioSettings> settings;
    return settings;
}

}  // namespace

StudioSettingsLoad ParseStudioSettings(const std::string& jsonText, const std::string& sourceName) {
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    const nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded()) return Rejected(sourceName, "not valid JSON");
    if (!json.is_object()) return Rejected(sourceName, "not a JSON object");
    StudioSettings settings;
    const std::initializer_list<std::pair<const char*, std::string*>> members{
        {"host", &settings.host}, {"appId", &settings.appId}, {"authorizationKey", &settings.authorizationKey}};
    // Absent members stay empty and unknown ones are ignored, while a present member that is not a
    // string, null included, rejects the whole file.
    for (const auto& [member, target] : members) {
        const auto found = json.find(member);
        if (found == json.end()) continue;
        if (!found->is_string()) return Rejected(sourceName, std::string("\"") + member + "\" must be a text");
        *target = found->get<std::string>();
    }
    if (settings.host.empty()) return Rejected(sourceName, "\"host\" is missing");
    if (const auto check = platform::net::CheckEndpoint(settings.host); !check.ok) {
        return Rejected(sourceName, "\"host\": " + check.error);
    }
    if (const char* key = std::getenv(kStudioKeyEnvironmentVariable); key && *key) settings.authorizationKey = key;
    StudioSettingsLoad load;
    load.settings = std::move(settings);
    return load;
}

StudioSettingsLoad LoadStudioSettingsFile(const std::filesystem::path& file) {
    // This overload does not throw; a failed lookup answers false and so is reported as a missing
    // file.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        StudioSettingsLoad load = Rejected(file.string(), "no such file");
        load.fileMissing = true;
        return load;
    }
    auto text = platform::ReadTextFile(file);
    if (!text) return Rejected(file.string(), "cannot be read");
    return ParseStudioSettings(*text, file.string());
}

const std::optional<StudioSettings>& TavloPlatformSettings::Current() { return Installed(); }

void TavloPlatformSettings::Install(std::optional<StudioSettings> settings) { Installed() = std::move(settings); }

}  // namespace Game
