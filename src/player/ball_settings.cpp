/*
 * Builds ball settings from JSON and answers the player's values through remote configuration.
 * Loading by name resolves to a file, and both file and text input meet in one function that
 * creates the declared kind, fills its numbers and checks the scale limits. Failures come back as
 * a storage error that passes unchanged through each layer.
 */
#include "player/ball_settings.h"

#include <array>
#include <string>

#include "player/settings_asset.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"

namespace Game {

namespace {

// Ties each JSON key to the member it fills. A new setting needs a row here and a larger array
// size; a size above the number of rows would leave empty entries at the end.
constexpr std::array<SettingsNumberField<BallSettings>, 8> kFields{{
    {"startScale", &BallSettings::startScale},
    {"minScale", &BallSettings::minScale},
    {"maxScale", &BallSettings::maxScale},
    {"scaleValuePerLevel", &BallSettings::scaleValuePerLevel},
    {"ballMoveSpeed", &BallSettings::ballMoveSpeed},
    {"ballTurnSpeed", &BallSettings::ballTurnSpeed},
    {"ballBonusSpeed", &BallSettings::ballBonusSpeed},
    {"ballSideSpeed", &BallSettings::ballSideSpeed},
}};

constexpr const char* kKindKey = "kind";

// The kind has to be known before any number is read, because it decides which class the values
// are written into. A kind that is not a string ends in the same error as an unknown name.
platform::StorageResult<std::shared_ptr<BallSettings>> NewOfKind(const nlohmann::json& object,
                                                                 std::string_view source) {
    auto kind = object.find(kKindKey);
    if (kind == object.end()) return SettingsFieldError(source, kKindKey, "is missing");
    if (kind->is_string()) {
        const auto& name = kind->get_ref<const std::string&>();
        // The conversion to the base pointer is spelled out because the language allows only one
        // implicit user-defined conversion, and wrapping the pointer in the result already uses
        // it.
        if (name == "PlayerBallSettings")
            return std::shared_ptr<BallSettings>(std::make_shared<PlayerBallSettings>());
        if (name == "BallSettings") return std::make_shared<BallSettings>();
    }
    return SettingsFieldError(source, kKindKey, "must be \"BallSettings\" or \"PlayerBallSettings\"");
}

platform::StorageResult<std::shared_ptr<const BallSettings>> FromObject(const nlohmann::json& object,
                                                                        std::string_view source) {
    auto created = NewOfKind(object, source);
    if (!created) return platform::StorageError{created.error()};
    std::shared_ptr<BallSettings> settings = created.value();
    if (auto status = ReadSettingsNumbers(object, source, kFields, *settings, "ball setting", {kKindKey});
        !status) {
        return platform::StorageError{status.error()};
    }
    // Compares the authored members, not the virtual getters, so no remote value is read while
    // loading. Equal limits pass; 0.5 with 0.4 is refused.
    if (settings->maxScale < settings->minScale) {
        return SettingsFieldError(source, "maxScale", "must not be below minScale");
    }
    return std::shared_ptr<const BallSettings>(std::move(settings));
}

}  // namespace

platform::StorageResult<std::shared_ptr<const BallSettings>> BallSettings::Parse(
    std::string_view jsonText, std::string_view sourceName) {
    auto parsed = ParseSettingsObject(jsonText, sourceName);
    if (!parsed) return platform::StorageError{parsed.error()};
    return FromObject(parsed.value(), sourceName);
}

platform::StorageResult<std::shared_ptr<const BallSettings>> BallSettings::LoadFromFile(
    const std::filesystem::path& file) {
    auto object = ReadSettingsObject(file);
    if (!object) return platform::StorageError{object.error()};
    return FromObject(object.value(), SettingsAssetDisplayName(file));
}

platform::StorageResult<std::shared_ptr<const BallSettings>> BallSettings::LoadByName(std::string_view name) {
    return LoadFromFile(SettingsAssetPath(name));
}

std::shared_ptr<const BallSettings> BallSettings::Builtin(std::string_view name) {
    // Created on the first call and kept for the process, so balls asking for the same name share
    // one cache.
    static NamedSettingsCache<BallSettings> cache(&BallSettings::LoadByName);
    return cache.Get(name);
}

// Code that needs the effective limit must call the getter: the member minScale still holds the
// authored number when a remote value differs. The same goes for the other overrides below.
float PlayerBallSettings::MinScale() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerMinScale, minScale);
}

float PlayerBallSettings::MaxScale() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerMaxScale, maxScale);
}

float PlayerBallSettings::BallMoveSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartMoveSpeed, ballMoveSpeed);
}

float PlayerBallSettings::BallTurnSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartTurnSpeed, ballTurnSpeed);
}

float PlayerBallSettings::BallSideSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerSideMoveSpeed, ballSideSpeed);
}

}  // namespace Game
