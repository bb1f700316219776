/*
 * Answers typed questions from two text maps, searching overrides before defaults. Values stay
 * text until asked for: the number and switch getters go through GetParsed and FindText and
 * convert anew on each call. Loading a file runs in stages, ReadFileText, ParseMembers and then
 * the merge in LoadOverridesFromText, and a result that is not ok stops it.
 * ReadRemoteConfigMembers shares the first two stages but touches no configuration.
 */
#include "platform/services/remote/remote_config.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/services/remote/invariant_number.h"

namespace platform {

namespace {

using Status = RemoteConfigLoadResult::Status;

RemoteConfigLoadResult Failure(Status status, std::string error) {
    RemoteConfigLoadResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// Strings are copied out with get because dump would put quotes round them; dump gives 15 as "15"
// and true as "true". Null, arrays and objects give nothing, which marks a value of the wrong
// kind.
std::optional<std::string> MemberText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean() || value.is_number()) return value.dump();
    return std::nullopt;
}

RemoteConfigLoadResult ReadFileText(const std::filesystem::path& path, std::string& content) {
    const std::string name = path.string();
    std::error_code existsError;
    // The error_code overloads do not throw on file system errors, so a path that cannot be
    // examined ends as a failed result too.
    if (!std::filesystem::exists(path, existsError)) {
        return Failure(Status::FileMissing, "remote configuration file '" + name + "' does not exist");
    }
    // A directory exists and on some platforms even opens as a stream, so it is turned away before
    // the open.
    if (!std::filesystem::is_regular_file(path, existsError)) {
        return Failure(Status::Unreadable, "remote configuration file '" + name + "' is not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Failure(Status::Unreadable, "remote configuration file '" + name + "' cannot be opened");
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad())
        return Failure(Status::Unreadable, "remote configuration file '" + name + "' cannot be read");
    return {};
}

// The members of a configuration text in file order (a key named twice: its last value).
RemoteConfigLoadResult ParseMembers(std::string_view jsonText, const std::string& name,
                                    std::vector<RemoteConfigMember>& members) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // for the next test. ordered_json keeps the members in file order, where plain json would sort
    // them by key.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (document.is_discarded()) {
        return Failure(Status::BadJson, "remote configuration file '" + name + "' is not valid JSON");
    }
    if (!document.is_object()) {
        return Failure(Status::NotAnObject, "remote configuration file '" + name +
                                                "' must hold a JSON object of key -> value, not " +
                                                document.type_name());
    }
    // Cleared only once the document has proved to be an object; after an earlier failure the
    // caller's list keeps what it held.
    members.clear();
    members.reserve(document.size());
    for (const auto& [key, value] : document.items()) {
        members.push_back({key, MemberText(value), value.type_name()});
    }
    return {};
}

// An override that does not convert still hides the built-in default: with override "abc" and
// default "5", GetInt(key, 7) finds "abc", fails to parse it and returns 7, not 5.
template <typename T, typename Parse>
T GetParsed(const RemoteConfig& config, std::string_view key, T defaultValue, Parse parse) {
    const std::optional<std::string> text = config.FindText(key);
    if (!text) return defaultValue;
    return parse(*text).value_or(defaultValue);
}

// Returns a reference to the static pointer itself, so SetCurrent can assign through the call.
RemoteConfig*& InstalledConfig() {
    static RemoteConfig* installed = nullptr;
    return installed;
}

}  // namespace

void RemoteConfig::SetDefault(std::string key, std::string text) {
    _defaults.insert_or_assign(std::move(key), std::move(text));
}

// Merges into the existing defaults: keys that the argument does not name keep their text.
void RemoteConfig::SetDefaults(const TextMap& defaults) {
    for (const auto& [key, text] : defaults) _defaults.insert_or_assign(key, text);
}

void RemoteConfig::SetOverride(std::string key, std::string text) {
    _overrides.insert_or_assign(std::move(key), std::move(text));
}

// The key's built-in default, if there is one, becomes visible again. Removing an absent key does
// nothing.
void RemoteConfig::RemoveOverride(std::string_view key) {
    if (auto found = _overrides.find(key); found != _overrides.end()) _overrides.erase(found);
}

RemoteConfigLoadResult RemoteConfig::LoadOverridesFromFile(const std::filesystem::path& path) {
    std::string content;
    RemoteConfigLoadResult read = ReadFileText(path, content);
    if (!read.ok()) return read;
    return LoadOverridesFromText(content, path.string());
}

RemoteConfigLoadResult RemoteConfig::LoadOverridesFromText(std::string_view jsonText,
                                                           std::string_view sourceName) {
    const std::string name(sourceName);
    std::vector<RemoteConfigMember> members;
    RemoteConfigLoadResult parsedResult = ParseMembers(jsonText, name, members);
    if (!parsedResult.ok()) return parsedResult;
    // Collected apart from _overrides so that a bad member, even the last one, leaves the live map
    // untouched.
    TextMap parsed;
    for (RemoteConfigMember& member : members) {
        if (!member.text) {
            return Failure(Status::BadValue, "remote configuration file '" + name + "': value of \"" +
                                                 member.key + "\" must be a string, number or boolean, not " +
                                                 member.jsonType);
        }
        parsed.insert_or_assign(std::move(member.key), std::move(*member.text));
    }
    RemoteConfigLoadResult result;
    // Counts the keys in this text, including those that replace an existing override; an empty
    // object loads with a count of 0.
    result.overrideCount = parsed.size();
    // Map keys are const and get copied, while the texts can be moved. Overrides from earlier
    // loads stay unless named here.
    for (auto& [key, text] : parsed) _overrides.insert_or_assign(key, std::move(text));
    return result;
}

RemoteConfigLoadResult ReadRemoteConfigMembers(const std::filesystem::path& path,
                                               std::vector<RemoteConfigMember>& members) {
    std::string content;
    RemoteConfigLoadResult read = ReadFileText(path, content);
    if (!read.ok()) return read;
    return ParseMembers(content, path.string(), members);
}

// The pointer leads into the map and lasts only until that entry is erased, so FindText and
// GetString hand out copies. std::less<> in TextMap lets find take a string_view without building
// a std::string.
const std::string* RemoteConfig::FindStored(std::string_view key) const {
    if (auto found = _overrides.find(key); found != _overrides.end()) return &found->second;
    if (auto found = _defaults.find(key); found != _defaults.end()) return &found->second;
    return nullptr;
}

std::vector<std::string> RemoteConfig::OverrideKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_overrides.size());
    for (const auto& entry : _overrides) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> RemoteConfig::FindText(std::string_view key) const {
    if (const std::string* stored = FindStored(key)) return *stored;
    return std::nullopt;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const std::string* stored = FindStored(key)) return *stored;
    return std::string(defaultValue);
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
    return GetParsed(*this, key, defaultValue, ParseInvariantInt32);
}

int64_t RemoteConfig::GetLong(std::string_view key, int64_t defaultValue) const {
    return GetParsed(*this, key, defaultValue, ParseInvariantInt64);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    return GetParsed(*this, key, defaultValue, ParseInvariantFloat);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    return GetParsed(*this, key, defaultValue, ParseInvariantBool);
}

RemoteConfig& RemoteConfig::Current() {
    // Created on the first call and kept while another configuration is installed, so its entries
    // are there again after SetCurrent(nullptr).
    static RemoteConfig processConfig;
    RemoteConfig* installed = InstalledConfig();
    return installed != nullptr ? *installed : processConfig;
}

void RemoteConfig::SetCurrent(RemoteConfig* config) {
    InstalledConfig() = config;
}

}  // namespace platform
