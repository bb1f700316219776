#pragma once
// GameModeRemoteKeys: remote configuration keys of the game-mode system.
// Comments: type as read, default passed by the reading site, what it controls.

#include <string_view>

namespace Game {

struct GameModeRemoteKeys {
    // bool, default true. Game modes on or off.
    static constexpr std::string_view EnableGameModesSystem = "gm_enable_game_modes_system";
    // int, default 3. Level number from which the game mode choice shows.
    static constexpr std::string_view GameModeShowStartLevel = "gm_show_start_level";
    // bool, default true. Interstitials in game modes.
    static constexpr std::string_view GameModeEnableInter = "gm_enable_inter_ad";
    // bool, default false. A mode is played once and the game returns to the main game.
    static constexpr std::string_view GameModeEnableSinglePlay = "gm_enable_single_play";
    // int, default the mode's authored openingLevel. Level number that unlocks the race mode.
    static constexpr std::string_view GameModeRaceUnlockLevel = "gm_race_unlock_level";
};

}  // namespace Game
