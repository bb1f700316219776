#pragma once
// PlayerPhysicInteractionType: the kind of episode during which a ball leaves the track rail
// and moves as a free physics body.

#include <cstdint>

namespace Game {

enum class PlayerPhysicInteractionType : int32_t { Empty = 0, Rail = 1, Jump = 2, Fall = 3 };

}  // namespace Game
