#pragma once
// BallSettings: a ball's speeds and size limits, a settings asset (see settings_asset.h).
// PlayerBallSettings, the player's kind, answers four of them from remote configuration on
// every read, with the authored value as the default (PublisherExtension: the first read of
// a key fixes it for the process).
//
// Asset file (assets/settings/<name>.json): "kind" is "BallSettings" or
// "PlayerBallSettings", then every field below:
//   {"kind": "PlayerBallSettings", "startScale": 0.5, "minScale": 0.5, "maxScale": 1.4,
//    "scaleValuePerLevel": 0.01, "ballMoveSpeed": 16, "ballTurnSpeed": 14,
//    "ballBonusSpeed": 20, "ballSideSpeed": 24}
// maxScale must not be below minScale.
// Speeds are world units per second along the track; the turn speed is the rolling (spin)
// speed in the same units. Scales are uniform scale factors of the ball's visual.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace Game {

class BallSettings {
public:
    // The assets a ball loads when its template gave it none.
    static constexpr std::string_view kPlayerDefaultAssetName = "Default_Ball_Settings";
    static constexpr std::string_view kEnemyDefaultAssetName = "Enemy_Ball_Settings";

    virtual ~BallSettings() = default;

    // Authored values (their defaults are those of a new asset).
    float startScale = 0.5f;
    float minScale = 0.5f;
    float maxScale = 1.4f;
    float scaleValuePerLevel = 0.01f;
    float ballMoveSpeed = 16.0f;
    float ballTurnSpeed = 14.0f;
    float ballBonusSpeed = 20.0f;
    float ballSideSpeed = 24.0f;

    virtual float StartScale() const { return startScale; }
    virtual float MinScale() const { return minScale; }
    virtual float MaxScale() const { return maxScale; }
    virtual float ScaleValuePerLevel() const { return scaleValuePerLevel; }
    virtual float BallMoveSpeed() const { return ballMoveSpeed; }
    virtual float BallTurnSpeed() const { return ballTurnSpeed; }
    virtual float BallBonusSpeed() const { return ballBonusSpeed; }
    virtual float BallSideSpeed() const { return ballSideSpeed; }

    // The asset in `jsonText` as the kind it declares; `sourceName` names it in messages.
    static platform::StorageResult<std::shared_ptr<const BallSettings>> Parse(std::string_view jsonText,
                                                                              std::string_view sourceName);
    static platform::StorageResult<std::shared_ptr<const BallSettings>> LoadFromFile(
        const std::filesystem::path& file);
    static platform::StorageResult<std::shared_ptr<const BallSettings>> LoadByName(std::string_view name);
    // The built-in asset `name`, loaded once per process; throws platform::FatalError naming
    // the file and field when it is missing or bad.
    static std::shared_ptr<const BallSettings> Builtin(std::string_view name);
};

class PlayerBallSettings : public BallSettings {
public:
    float MinScale() const override;       // "v2_player_minimum_scale"
    float MaxScale() const override;       // "v2_player_maximum_scale"
    float BallMoveSpeed() const override;  // "v0_player_start_move_speed"
    float BallTurnSpeed() const override;  // "v0_player_start_turn_speed"
    float BallSideSpeed() const override;  // "v0_player_side_move_speed"
};

}  // namespace Game
