#pragma once
// SwerveRemoteKeys: keys of the horizontal swerve settings, each read as float with the
// settings asset's authored field as the default, every time the setting is read.

#include <string_view>

namespace Game {

struct SwerveRemoteKeys {
    // Overrides swerveSpeed.
    static constexpr std::string_view SwerveSpeed = "v1_swerve_speed";
    // Overrides minSwerveDelta: drag in pixels below which nothing moves.
    static constexpr std::string_view MinSwerveDelta = "v1_min_swerve_distance";
    // Overrides minDistanceToMove: world units of side movement per pixel of drag.
    static constexpr std::string_view MinDistanceToMove = "v1_min_distance_to_move";
};

}  // namespace Game
