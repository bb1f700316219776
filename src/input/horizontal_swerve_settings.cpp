/*
 * Loads the drag-steering numbers from strict JSON and serves them through remote lookups.
 * Default() runs LoadByName, LoadFromFile and Parse in turn; each step hands the first error back
 * as a value, and Default() alone turns it into an exception. One table of field names and member
 * pointers drives the checks and the assignments in Parse, so a caller gets either a fully filled
 * object or an error, not a half-read one.
 */
#include "platform/storage/asset_folder.h"
#include "input/horizontal_swerve_settings.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/errors.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"
#include "remote/publisher_extension.h"
#include "remote/swerve_remote_keys.h"

namespace Game {

namespace {

struct FieldSpec {
    const char* name;
    float HorizontalSwerveSettings::*member;
};

// Parse uses this table both to recognise keys and to require them. A new setting needs a row
// here, otherwise its key in an asset is rejected as unknown.
constexpr std::array<FieldSpec, 3> kFields{{
    {"swerveSpeed", &HorizontalSwerveSettings::swerveSpeed},
    {"minDistanceToMove", &HorizontalSwerveSettings::minDistanceToMove},
    {"minSwerveDelta", &HorizontalSwerveSettings::minSwerveDelta},
}};

platform::StorageError FieldError(std::string_view source, std::string_view field, std::string_view problem) {
    return {std::string(source) + ": field \"" + std::string(field) + "\" " + std::string(problem)};
}

}  // namespace

// The member is only the fallback handed to the remote lookup, so code that reads swerveSpeed
// directly bypasses any remote value.
float HorizontalSwerveSettings::SwerveSpeed() const {
    return PublisherExtension::GetRemoteFloat(SwerveRemoteKeys::SwerveSpeed, swerveSpeed);
}

float HorizontalSwerveSettings::MinDistanceToMove() const {
    return PublisherExtension::GetRemoteFloat(SwerveRemoteKeys::MinDistanceToMove, minDistanceToMove);
}

float HorizontalSwerveSettings::MinSwerveDelta() const {
    return PublisherExtension::GetRemoteFloat(SwerveRemoteKeys::MinSwerveDelta, minSwerveDelta);
}

platform::StorageResult<HorizontalSwerveSettings> HorizontalSwerveSettings::Parse(
    std::string_view jsonText, std::string_view sourceName) {
    auto parsed = platform::ParseJsonObject(jsonText, sourceName);
    if (!parsed) return platform::StorageError{parsed.error()};
    const nlohmann::json& object = parsed.value();

    // Unknown keys are looked for before missing ones, so a misspelt "minSwerveDeltas" is reported
    // under that spelling and not as a missing "minSwerveDelta".
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const FieldSpec& field : kFields) known = known || key == field.name;
        if (!known) return FieldError(sourceName, key, "is not a swerve setting");
    }
    HorizontalSwerveSettings settings;
    for (const FieldSpec& field : kFields) {
        auto found = object.find(field.name);
        if (found == object.end()) return FieldError(sourceName, field.name, "is missing");
        if (!found->is_number()) return FieldError(sourceName, field.name, "must be a number");
        const double value = found->get<double>();
        // Tested before the sign because NaN < 0.0 is false, so the sign test alone would let NaN
        // through. Zero passes both tests.
        if (!std::isfinite(value)) return FieldError(sourceName, field.name, "must be a finite number");
        if (value < 0.0) return FieldError(sourceName, field.name, "must not be negative");
        settings.*field.member = static_cast<float>(value);
    }
    return settings;
}

platform::StorageResult<HorizontalSwerveSettings> HorizontalSwerveSettings::LoadFromFile(
    const std::filesystem::path& file) {
    auto text = platform::ReadTextFile(file);
    if (!text) return platform::StorageError{text.error()};
    return Parse(text.value(), file.string());
}

platform::StorageResult<HorizontalSwerveSettings> HorizontalSwerveSettings::LoadByName(
    std::string_view name, const std::filesystem::path& folder) {
    // The suffix is appended to the name instead of replacing an extension, so a dotted name such
    // as "a.b" gives "a.b.json".
    return LoadFromFile(folder / (std::string(name) + ".json"));
}

std::filesystem::path HorizontalSwerveSettings::DefaultFolder() {
    return platform::AssetFolder::PathOf("settings");
}

std::shared_ptr<const HorizontalSwerveSettings> HorizontalSwerveSettings::Default() {
    static std::shared_ptr<const HorizontalSwerveSettings> shared;
    if (!shared) {
        auto loaded = LoadByName(kDefaultAssetName);
        if (!loaded) throw platform::FatalError(loaded.error());
        // Assigned only after a good load: the throw above leaves the pointer null, which is what
        // makes a later call load again. Once set, changes to the file are not picked up.
        shared = std::make_shared<const HorizontalSwerveSettings>(loaded.value());
    }
    return shared;
}

}  // namespace Game
