/*
 * Builds read-only crash and bump settings from JSON. Both classes run through the same templates
 * and differ only in their field table and the kind name used in messages. Parse starts from text
 * and LoadByName from an asset file, and both end in FromObject; Default keeps the result of
 * LoadByName in a cache.
 */
#include "player/ball_animation_settings.h"

#include <array>

#include "player/settings_asset.h"

namespace Game {

namespace {

// Pairs each JSON key with the member it fills. The count in the type has to grow with the list:
// too small does not compile, too large leaves blank entries at the end.
constexpr std::array<SettingsNumberField<BallCrashAnimationSettings>, 5> kCrashFields{{
    {"crashImpulseSpeed", &BallCrashAnimationSettings::crashImpulseSpeed},
    {"recoverySpeed", &BallCrashAnimationSettings::recoverySpeed},
    {"crashImpulseTime", &BallCrashAnimationSettings::crashImpulseTime},
    {"recoveryTime", &BallCrashAnimationSettings::recoveryTime},
    {"bonusRecoveryTime", &BallCrashAnimationSettings::bonusRecoveryTime},
}};

constexpr std::array<SettingsNumberField<BallBumpAnimationSettings>, 3> kBumpFields{{
    {"bumpHeightValue", &BallBumpAnimationSettings::bumpHeightValue},
    {"bumpDuration", &BallBumpAnimationSettings::bumpDuration},
    {"bumpRecoveryDuration", &BallBumpAnimationSettings::bumpRecoveryDuration},
}};

// Takes the outcome of reading the JSON, so that file and text input share one error path.
template <class T, size_t N>
platform::StorageResult<std::shared_ptr<const T>> FromObject(
    const platform::StorageResult<nlohmann::json>& parsed, std::string_view source,
    const std::array<SettingsNumberField<T>, N>& fields, std::string_view kindName) {
    // A failed read or parse is passed on with its own error before any field is looked at.
    if (!parsed) return platform::StorageError{parsed.error()};
    auto settings = std::make_shared<T>();
    // If a field fails, the partly filled object is dropped here and the caller gets only the
    // error.
    if (auto status = ReadSettingsNumbers(parsed.value(), source, fields, *settings, kindName); !status) {
        return platform::StorageError{status.error()};
    }
    return std::shared_ptr<const T>(std::move(settings));
}

template <class T, size_t N>
platform::StorageResult<std::shared_ptr<const T>> LoadNamed(
    std::string_view name, const std::array<SettingsNumberField<T>, N>& fields, std::string_view kindName) {
    // The path opens the file; its display name is what the messages show.
    const auto file = SettingsAssetPath(name);
    return FromObject(ReadSettingsObject(file), SettingsAssetDisplayName(file), fields, kindName);
}

constexpr std::string_view kCrashKind = "crash setting";
constexpr std::string_view kBumpKind = "bump setting";

}  // namespace

platform::StorageResult<std::shared_ptr<const BallCrashAnimationSettings>> BallCrashAnimationSettings::Parse(
    std::string_view jsonText, std::string_view sourceName) {
    return FromObject(ParseSettingsObject(jsonText, sourceName), sourceName, kCrashFields, kCrashKind);
}

platform::StorageResult<std::shared_ptr<const BallCrashAnimationSettings>>
BallCrashAnimationSettings::LoadByName(std::string_view name) {
    return LoadNamed(name, kCrashFields, kCrashKind);
}

std::shared_ptr<const BallCrashAnimationSettings> BallCrashAnimationSettings::Default() {
    // The cache is a function-local static, built on the first call, so nothing is loaded at
    // program start.
    static NamedSettingsCache<BallCrashAnimationSettings> cache(&BallCrashAnimationSettings::LoadByName);
    return cache.Get(kDefaultAssetName);
}

platform::StorageResult<std::shared_ptr<const BallBumpAnimationSettings>> BallBumpAnimationSettings::Parse(
    std::string_view jsonText, std::string_view sourceName) {
    return FromObject(ParseSettingsObject(jsonText, sourceName), sourceName, kBumpFields, kBumpKind);
}

platform::StorageResult<std::shared_ptr<const BallBumpAnimationSettings>>
BallBumpAnimationSettings::LoadByName(std::string_view name) {
    return LoadNamed(name, kBumpFields, kBumpKind);
}

std::shared_ptr<const BallBumpAnimationSettings> BallBumpAnimationSettings::Default() {
    static NamedSettingsCache<BallBumpAnimationSettings> cache(&BallBumpAnimationSettings::LoadByName);
    return cache.Get(kDefaultAssetName);
}

}  // namespace Game
