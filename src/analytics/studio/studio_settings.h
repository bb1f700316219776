#pragma once
// StudioSettings: where the studio's event service lives and how the game signs in to it.
// Configuration, never code: a JSON file
//   {"host": "https://api.studio.example[:port][/prefix]", "appId": "...", "authorizationKey": "..."}
// given with --studio-config FILE, else `studio.json` in the data folder. The environment
// variable BOUNCEFOLD_STUDIO_KEY, when set and not empty, replaces the key of either.
//
// The host must pass the endpoint rules (https://, plain http:// only for loopback hosts).
// The key is a secret: no message here ever contains it (nor the file's text).

#include <filesystem>
#include <optional>
#include <string>

namespace Game {

struct StudioSettings {
    std::string host;
    std::string appId;
    std::string authorizationKey;
};

struct StudioSettingsLoad {
    std::optional<StudioSettings> settings;  // set when the file is good
    bool fileMissing = false;
    std::string error;  // why the file was rejected (names the file, never its content)
};

inline constexpr const char* kStudioSettingsFileName = "studio.json";
inline constexpr const char* kStudioKeyEnvironmentVariable = "BOUNCEFOLD_STUDIO_KEY";

// Reads and checks one settings file, then applies the environment's key.
StudioSettingsLoad LoadStudioSettingsFile(const std::filesystem::path& file);
// The same for JSON text in memory; `sourceName` names it in messages.
StudioSettingsLoad ParseStudioSettings(const std::string& jsonText, const std::string& sourceName);

// The settings the studio reporters of this process use (none: nothing is sent). The program
// installs them before the game scene starts.
class TavloPlatformSettings {
public:
    static const std::optional<StudioSettings>& Current();
    static void Install(std::optional<StudioSettings> settings);
};

}  // namespace Game
