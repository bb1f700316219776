#pragma once
// GameState: the coarse state of play that gameplay and UI follow.

#include <cstdint>

namespace Game {

enum class GameState : int32_t { Init = 0, InGame = 1, Bonus = 2, Finished = 3, Store = 4, Paused = 5 };

const char* ToString(GameState state);

}  // namespace Game
