/*
 * Compile-time event names for changing the game mode, returning to the main game, and starting,
 * finishing or failing a race level, sharing the prefix "gm_".
 */
#pragma once
// Names of the game-mode analytics events.

#include <string_view>

namespace Game {

struct GameModeEventKeys {
    static constexpr std::string_view GameModeChanged = "gm_changed";
    static constexpr std::string_view ReturnedToMainGame = "gm_returned_to_main_game";
    static constexpr std::string_view GameModeRaceLevelStarted = "gm_race_level_started";
    static constexpr std::string_view GameModeRaceLevelFinished = "gm_race_level_finished";
    static constexpr std::string_view GameModeRaceLevelFailed = "gm_race_level_failed";
};

}  // namespace Game
