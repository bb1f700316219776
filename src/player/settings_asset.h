#pragma once
// Settings assets: small JSON objects of named numbers, one file per asset in
// assets/settings/<name>.json, loaded by name (the ball, crash and bump settings).
//
// Format rules shared by every kind:
//   - the file holds one JSON object;
//   - every number field the kind declares must be present, a finite number and not negative;
//   - a key that is neither a declared field nor one of the kind's extra keys is rejected
//     (it is a typo that would otherwise be ignored silently).
// Every fault is a one-line message naming the file and the field.
//
// NamedSettingsCache keeps each asset loaded once per process and turns a load failure into
// a platform::FatalError carrying that message (the asset is built in, so a bad one is a
// broken installation); the next request tries again.

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/errors.h"
#include "platform/storage/storage_result.h"

namespace Game {

template <class T>
struct SettingsNumberField {
    const char* name;
    float T::*member;
};

// The file of the settings asset `name` in the game's asset folder.
std::filesystem::path SettingsAssetPath(std::string_view name);
// How messages name `file` ("assets/settings/Default_Ball_Settings.json").
std::string SettingsAssetDisplayName(const std::filesystem::path& file);

// The JSON object held by `file`.
platform::StorageResult<nlohmann::json> ReadSettingsObject(const std::filesystem::path& file);
// The JSON object held by `jsonText`; `sourceName` names the text in messages.
platform::StorageResult<nlohmann::json> ParseSettingsObject(std::string_view jsonText,
                                                            std::string_view sourceName);

// "<source>: field "<field>" <problem>".
platform::StorageError SettingsFieldError(std::string_view source, std::string_view field,
                                          std::string_view problem);

namespace settings_detail {
platform::StorageStatus ReadNonNegativeNumber(const nlohmann::json& object, std::string_view source,
                                              const char* field, float& out);
}  // namespace settings_detail

// Copies the declared number fields of `object` into `target` (see the format rules above).
// `kindName` appears in the message for an unknown key ("is not a ball setting").
template <class T, size_t N>
platform::StorageStatus ReadSettingsNumbers(const nlohmann::json& object, std::string_view source,
                                            const std::array<SettingsNumberField<T>, N>& fields, T& target,
                                            std::string_view kindName,
                                            std::initializer_list<std::string_view> extraKeys = {}) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const auto& field : fields) known = known || key == field.name;
        for (std::string_view extra : extraKeys) known = known || key == extra;
        if (!known) return SettingsFieldError(source, key, "is not a " + std::string(kindName));
    }
    for (const auto& field : fields) {
        if (auto status =
                settings_detail::ReadNonNegativeNumber(object, source, field.name, target.*field.member);
            !status) {
            return status;
        }
    }
    return platform::StorageStatus::Ok();
}

// One loaded copy per asset name for the whole process.
template <class T>
class NamedSettingsCache {
public:
    using Loader = std::function<platform::StorageResult<std::shared_ptr<const T>>(std::string_view name)>;

    explicit NamedSettingsCache(Loader loader) : _loader(std::move(loader)) {}

    // The asset `name`, loaded on first use. Throws platform::FatalError with the loader's
    // message when it is missing or bad.
    std::shared_ptr<const T> Get(std::string_view name) {
        const std::string key(name);
        if (auto found = _loaded.find(key); found != _loaded.end()) return found->second;
        auto loaded = _loader(name);
        if (!loaded) throw platform::FatalError(loaded.error());
        return _loaded.emplace(key, loaded.value()).first->second;
    }

private:
    Loader _loader;
    std::map<std::string, std::shared_ptr<const T>> _loaded;
};

}  // namespace Game
