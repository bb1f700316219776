#pragma once
// GameLauncher: whether the game is paused for a full-screen advertisement.

namespace Game {

struct GameLauncher {
    static inline bool IsGamePaused = false;
    // Sets IsGamePaused and answers it.
    static bool SetGameStatus(bool isPaused) {
        IsGamePaused = isPaused;
        return IsGamePaused;
    }
};

}  // namespace Game
