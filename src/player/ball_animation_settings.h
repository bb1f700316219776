#pragma once
// The two timing assets of a ball's scripted motions (settings assets, see settings_asset.h):
//
// BallCrashAnimationSettings, the crash push and its recovery:
//   {"crashImpulseSpeed": 25, "recoverySpeed": 14, "crashImpulseTime": 0.3,
//    "recoveryTime": 1, "bonusRecoveryTime": 1}
//   speeds in world units per second along the track, times in seconds.
// BallBumpAnimationSettings, the hop over a bump:
//   {"bumpHeightValue": 0.5, "bumpDuration": 0.07, "bumpRecoveryDuration": 0.07}
//   height in world units, durations in seconds.
// Every field must be present (no built-in fallback for a broken asset file).

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace Game {

class BallCrashAnimationSettings {
public:
    static constexpr std::string_view kDefaultAssetName = "Default_Ball_Crash_Settings";

    float crashImpulseSpeed = 25.0f;
    float recoverySpeed = 14.0f;
    float crashImpulseTime = 0.3f;
    float recoveryTime = 1.0f;
    float bonusRecoveryTime = 1.0f;

    float CrashImpulseSpeed() const { return crashImpulseSpeed; }
    float RecoverySpeed() const { return recoverySpeed; }
    float CrashImpulseTime() const { return crashImpulseTime; }
    float RecoveryTime() const { return recoveryTime; }
    float BonusRecoveryTime() const { return bonusRecoveryTime; }

    static platform::StorageResult<std::shared_ptr<const BallCrashAnimationSettings>> Parse(
        std::string_view jsonText, std::string_view sourceName);
    static platform::StorageResult<std::shared_ptr<const BallCrashAnimationSettings>> LoadByName(
        std::string_view name);
    // The built-in asset kDefaultAssetName, loaded once per process; throws
    // platform::FatalError naming the file and field when it is missing or bad.
    static std::shared_ptr<const BallCrashAnimationSettings> Default();
};

class BallBumpAnimationSettings {
public:
    static constexpr std::string_view kDefaultAssetName = "Default_Ball_Bump_Animation_Settings";

    float bumpHeightValue = 0.5f;
    float bumpDuration = 0.07f;
    float bumpRecoveryDuration = 0.07f;

    float BumpHeightValue() const { return bumpHeightValue; }
    float BumpDuration() const { return bumpDuration; }
    float BumpRecoveryDuration() const { return bumpRecoveryDuration; }

    static platform::StorageResult<std::shared_ptr<const BallBumpAnimationSettings>> Parse(
        std::string_view jsonText, std::string_view sourceName);
    static platform::StorageResult<std::shared_ptr<const BallBumpAnimationSettings>> LoadByName(
        std::string_view name);
    static std::shared_ptr<const BallBumpAnimationSettings> Default();
};

}  // namespace Game
