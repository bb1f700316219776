#pragma once
// HorizontalSwerveSettings: the tuning values of drag steering, a settings asset
// (assets/settings/<name>.json) with three authored numbers:
//   {"swerveSpeed": 10, "minDistanceToMove": 0.01, "minSwerveDelta": 2}
// Each read property answers the remote value of its key with the authored value as the
// default, every time it is read (so the first read of a key fixes it, see
// PublisherExtension).
// Loading: every field must be present, a number and not negative; unknown fields are
// rejected (they are typos). A bad asset gives an error naming the file and the field.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace Game {

class HorizontalSwerveSettings {
public:
    // The asset a controller loads when its template gave it none.
    static constexpr std::string_view kDefaultAssetName = "Default_Swerve_Settings";

    // Authored values.
    float swerveSpeed = 0.0f;        // not used by the drag-to-offset controller
    float minDistanceToMove = 0.0f;  // world units of side movement per pixel of drag
    float minSwerveDelta = 0.0f;     // dead zone in pixels since the last accepted sample

    float SwerveSpeed() const;        // "v1_swerve_speed"
    float MinDistanceToMove() const;  // "v1_min_distance_to_move"
    float MinSwerveDelta() const;     // "v1_min_swerve_distance"

    // `sourceName` names the text in error messages.
    static platform::StorageResult<HorizontalSwerveSettings> Parse(std::string_view jsonText,
                                                                   std::string_view sourceName);
    static platform::StorageResult<HorizontalSwerveSettings> LoadFromFile(const std::filesystem::path& file);
    // `<folder>/<name>.json`.
    static platform::StorageResult<HorizontalSwerveSettings> LoadByName(
        std::string_view name, const std::filesystem::path& folder = DefaultFolder());
    // The game's built-in settings assets (assets/settings of the source tree).
    static std::filesystem::path DefaultFolder();
    // The asset kDefaultAssetName from DefaultFolder(), loaded on first use and shared.
    // Throws platform::FatalError with the loader's message when it is missing or bad (and
    // tries again on the next call).
    static std::shared_ptr<const HorizontalSwerveSettings> Default();
};

}  // namespace Game
