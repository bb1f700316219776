#pragma once
// The publisher events of the game modes and the race levels (GameModeEventKeys), each with its
// parameters. The analytics code may install a sender (which attaches the level and forwards
// to the publisher); without one each event goes straight to the analytics log.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "remote/publisher_events/game_mode_event_keys.h"

namespace Game {

class GameModeAnalytics {
public:
    using Sender = std::function<void(std::string_view eventName, const nlohmann::ordered_json& parameters)>;
    // An empty sender restores the direct log.
    static void SetSender(Sender sender);
    static void Send(std::string_view eventName, const nlohmann::ordered_json& parameters);
};

}  // namespace Game
