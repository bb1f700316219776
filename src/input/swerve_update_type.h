#pragma once
// SwerveUpdateType: where a swerve controller's mouse fallback (no InputManager in the
// scene) moves its target: once a frame, or once a physics step.

#include <cstdint>

namespace Game {

enum class SwerveUpdateType : int32_t { Normal = 0, Fixed = 1 };

}  // namespace Game
