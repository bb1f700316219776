#pragma once
// ScaleTrackValue: a track value (pickup amount, enemy level or damage) after the random-level
// economy scaling of the scene's game manager (GeneralHelper::ConvertToScaledScore); the
// value unchanged when the scene has no game manager.

#include <cstdint>

namespace Game {

int64_t ScaleTrackValue(int64_t value, bool canExclude);

}  // namespace Game
