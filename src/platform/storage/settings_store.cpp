/*
 * Keeps settings in memory as a sorted map of integers and texts, filled once by the constructor
 * and written back as a whole by `Save`. Loading goes through the recovery path, with the store's
 * own parser deciding whether a version is usable. Setters and deletes change only the map, so
 * they reach the disk with the next successful save.
 */
#include "platform/storage/settings_store.h"

#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_text.h"

namespace platform {
namespace {

// Not owned: an installed store must outlive its use through `Current`, or be uninstalled first.
SettingsStore* g_current = nullptr;

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    _openOutcome =
        LoadWithRecovery(_file, [this](std::string_view text, const std::filesystem::path& source) {
            return AcceptFileText(text, source);
        }).outcome;
}

StorageStatus SettingsStore::AcceptFileText(std::string_view text, const std::filesystem::path& source) {
    StorageResult<nlohmann::json> parsed = ParseJsonObject(text, source.string());
    if (!parsed) return parsed.status();
    // Entries are gathered in a local map and moved in only after the last one passes. A file
    // rejected halfway therefore leaves nothing behind to mix with the backup's entries.
    std::map<std::string, Value, std::less<>> entries;
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_string()) {
            entries.emplace(key, value.get<std::string>());
        } else if (std::optional<int32_t> number = JsonToInt32(value)) {
            entries.emplace(key, *number);
        } else {
            // One bad member rejects the whole version: `{"a": 7, "b": 1.5}` fails on `b`, and `a`
            // is not kept from it either.
            return StorageError{source.string() + ": entry \"" + key +
                                "\" is neither a 32-bit integer nor a text"};
        }
    }
    _entries = std::move(entries);
    return StorageStatus::Ok();
}

std::filesystem::path SettingsStore::DefaultFile() {
    return DataFolder::Current() / kFileName;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) return defaultValue;
    // `get_if` gives null when the entry holds a text, so a kind mismatch yields the default
    // instead of throwing.
    const int32_t* number = std::get_if<int32_t>(&entry->second);
    return number ? *number : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    _entries.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    _entries.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto entry = _entries.find(key);
    // Deleting an absent key does nothing.
    if (entry != _entries.end()) _entries.erase(entry);
}

StorageStatus SettingsStore::Save() {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : _entries) {
        const std::string& key = entry.first;
        // The visitor assigns the held alternative, so an integer is written as a JSON number and
        // a text as a string, the two kinds that loading accepts.
        std::visit([&object, &key](const auto& v) { object[key] = v; }, entry.second);
    }
    // The default policy applies, so the previous settings file becomes the backup. An empty store
    // still writes an empty object.
    return WriteFileAtomic(_file, ToReadableJson(object));
}

SettingsStore& SettingsStore::Current() {
    if (g_current) return *g_current;
    // Built on the first call that finds no installed store, and its path is fixed then: a later
    // change of data folder does not move it. After `SetCurrent(nullptr)` the same object is
    // returned again with its entries.
    static SettingsStore fallback(DefaultFile());
    return fallback;
}

void SettingsStore::SetCurrent(SettingsStore* store) {
    g_current = store;
}

}  // namespace platform
