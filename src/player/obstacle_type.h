#pragma once
// ObstacleType: the kinds of obstacle a ball can hit; each kind decides the ball's reaction.

#include <cstdint>

namespace Game {

enum class ObstacleType : int32_t {
    Default = 0,
    Bump = 1,
    Cylinder = 2,
    GroundSpike = 3,
    GroundSpikeTriple = 4,
    RotatorCenter = 5,
    RotatorStick = 6,
    SideSpike = 7,
    Smasher = 8,
    Stabba = 9,
    BreakableDoor = 10,
};

}  // namespace Game
