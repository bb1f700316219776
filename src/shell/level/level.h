#pragma once
// Level: the root of a main-game level (a track with its content and bonus stage).
// Its start routine, look, win and fail sequences grow with the level work.

#include "shell/level/level_mono.h"

namespace Game {

class Level : public LevelMono {
public:
    // Authored number-level range of the level (ball scale reads it).
    float minPlayerLevel = 1.0f;
    float maxPlayerLevel = 50.0f;
    float MinPlayerLevel() const { return minPlayerLevel; }
    float MaxPlayerLevel() const { return maxPlayerLevel; }
};

}  // namespace Game
