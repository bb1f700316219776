#pragma once
// The publisher events of the game modes and the race levels (GameModeEventKeys), each with its
// parameters. The analytics code may install a sender (which attaches the level and forwards
// to the publisher); without one each event goes straight to the analytics log.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game {

struct GameModeEventKeys {
    static constexpr std::string_view GameModeChanged = "gm_changed";
    static constexpr std::string_view ReturnedToMainGame = "gm_returned_to_main_game";
    static constexpr std::string_view GameModeRaceLevelStarted = "gm_race_level_started";
    static constexpr std::string_view GameModeRaceLevelFinished = "gm_race_level_finished";
    static constexpr std::string_view GameModeRaceLevelFailed = "gm_race_level_failed";
};

class GameModeAnalytics {
public:
    using Sender = std::function<void(std::string_view eventName, const nlohmann::ordered_json& parameters)>;
    // An empty sender restores the direct log.
    static void SetSender(Sender sender);
    static void Send(std::string_view eventName, const nlohmann::ordered_json& parameters);
};

}  // namespace Game
