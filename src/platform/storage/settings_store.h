#pragma once
// SettingsStore: the key-value store of small switches and counters (integers and texts by
// key), kept apart from the progress files and surviving their loss.
//
// File: `settings.json` in the data folder, one JSON object whose members are the keys; an
// integer member is an integer entry and a string member a text entry. Save() writes it
// atomically (see WriteFileAtomic); nothing is written before Save(), so the program saves on
// quit and callers that need a value on disk at once save themselves.
//
// A file that cannot be read, is not a JSON object, or has a member that is neither a 32-bit
// integer nor a string is kept aside (KeepAside), the .bak is tried, and otherwise the store
// starts empty; one line on stderr says what happened.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/recovering_load.h"
#include "platform/storage/storage_result.h"

namespace platform {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    // Opens the store kept in `file`, reading it now if it exists.
    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // DataFolder::Current() / "settings.json".
    static std::filesystem::path DefaultFile();

    bool HasKey(std::string_view key) const;
    // The integer under `key`; `defaultValue` when absent or when the entry is a text.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // The text under `key`; `defaultValue` when absent or when the entry is an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Each replaces whatever `key` held, of either kind.
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Writes every entry to the file now. On error the file keeps its previous content, the
    // entries stay in memory, and the reason is returned.
    StorageStatus Save();

    const std::filesystem::path& file() const { return _file; }
    // How opening went (fresh, loaded, recovered from the .bak, or started empty after a bad file).
    LoadOutcome openOutcome() const { return _openOutcome; }

    // The store the game uses. Before SetCurrent, a store on DefaultFile() opened at the first
    // call. The program installs its own at start; tests install a fresh one per test and reset
    // with SetCurrent(nullptr). The caller keeps ownership of an installed store.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* store);

private:
    using Value = std::variant<int32_t, std::string>;

    StorageStatus AcceptFileText(std::string_view text, const std::filesystem::path& source);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries;
    LoadOutcome _openOutcome = LoadOutcome::NoFile;
};

}  // namespace platform
