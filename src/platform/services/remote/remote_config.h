#pragma once
// RemoteConfig: the stand-in for the publisher's remote configuration, a map from key to
// text. The game may register built-in defaults; overrides (from a JSON file, or set directly)
// take precedence over them. Typed asks answer the stored text converted to the asked type,
// or the caller's default when the key is absent or its text does not convert:
//   GetString  the stored text
//   GetInt     ParseInvariantInt32 (decimal; overflow counts as not converting)
//   GetLong    ParseInvariantInt64
//   GetFloat   ParseInvariantFloat ('.' decimal point, sign, thousands ',' and exponent)
//   GetBool    "true"/"false" in any letter case
// (rules in invariant_number.h).
//
// Override file: one JSON object whose members map key -> value. Strings are taken as they
// stand; numbers and booleans are turned into their JSON text ("15", "0.5", "true"). Any other
// member value, a file that cannot be read, text that is not JSON or JSON that is not an
// object rejects the whole file: no override from it is applied and the result says why.
//
// Current() is the configuration the game reads; it is a process-wide instance unless a test
// or the runtime installs another with SetCurrent. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RemoteConfigLoadResult {
    enum class Status { Loaded, FileMissing, Unreadable, BadJson, NotAnObject, BadValue };

    Status status = Status::Loaded;
    std::string error;         // empty when loaded; otherwise names the file and the reason
    size_t overrideCount = 0;  // members applied from the file

    bool ok() const { return status == Status::Loaded; }
};

// One member of an override file as the loader reads it: its text, or none when the value is
// not a string, number or boolean (then `jsonType` names what it is).
struct RemoteConfigMember {
    std::string key;
    std::optional<std::string> text;
    std::string jsonType;
};

// Reads the members of an override file, in the file's order, without applying them (the
// configuration linter's view of a file). The result's status tells the file-level problems
// (missing, unreadable, not JSON, not an object); members of the wrong kind are listed with no
// text and leave the status Loaded.
RemoteConfigLoadResult ReadRemoteConfigMembers(const std::filesystem::path& path,
                                               std::vector<RemoteConfigMember>& members);

class RemoteConfig {
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;

    // Built-in defaults: the answer for a key no override names.
    void SetDefault(std::string key, std::string text);
    void SetDefaults(const TextMap& defaults);

    void SetOverride(std::string key, std::string text);
    void RemoveOverride(std::string_view key);
    void ClearOverrides() { _overrides.clear(); }

    // Adds the file's members to the overrides (a member replaces an earlier override of the
    // same key). On any error the overrides are left as they were.
    RemoteConfigLoadResult LoadOverridesFromFile(const std::filesystem::path& path);
    // The same for JSON text already in memory; `sourceName` names it in error messages.
    RemoteConfigLoadResult LoadOverridesFromText(std::string_view jsonText, std::string_view sourceName);

    // The keys that overrides name, in key order.
    std::vector<std::string> OverrideKeys() const;

    // The text stored for `key`: its override, else its default, else nothing.
    std::optional<std::string> FindText(std::string_view key) const;

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    static RemoteConfig& Current();
    // Installs `config` as the current configuration (not owned; it must outlive its use);
    // nullptr goes back to the process-wide instance.
    static void SetCurrent(RemoteConfig* config);

private:
    const std::string* FindStored(std::string_view key) const;

    TextMap _defaults;
    TextMap _overrides;
};

}  // namespace platform
