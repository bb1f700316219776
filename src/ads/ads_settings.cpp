/*
 * Finds the application key in the environment or the settings file and turns each failure into a
 * logged error and an empty string.
 */
#include "ads/ads_settings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/text_file.h"

namespace Game {

std::string LoadAdsAppKey() {
    // A variable that is set but empty counts as absent, so the file is still consulted.
    if (const char* fromEnvironment = std::getenv("BOUNCEFOLD_ADS_APP_KEY"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    const auto file = platform::AssetFolder::PathOf("settings/Ads_Settings.json");
    const std::string name = platform::AssetFolder::DisplayName(file);
    auto text = platform::ReadTextFile(file);
    if (!text) {
        platform::log::Error("advertisements: " + text.error());
        return {};
    }
    // With exceptions off, malformed text yields a discarded value. The test below checks for that
    // and for an object before looking up the member, so the final get meets a string.
    const auto json = nlohmann::json::parse(text.value(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("app_key") || !json["app_key"].is_string()) {
        platform::log::Error("advertisements: " + name + ": expected an object with the text member \"app_key\"");
        return {};
    }
    return json["app_key"].get<std::string>();
}

}  // namespace Game
