#pragma once
// PlayerAnalytics: the analytics events the player's ball reports. The analytics code may
// install a sender that attaches the level number and forwards to the publisher; without one
// each event goes straight to the analytics log with its parameters.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game {

class PlayerAnalytics {
public:
    static constexpr std::string_view kDeathPositionEvent = "death_zPos";

    using Sender = std::function<void(std::string_view eventName, const nlohmann::ordered_json& parameters)>;
    // An empty sender restores the direct log.
    static void SetSender(Sender sender);

    // The ball died at track fraction `percent` (0..1): "death_zPos" with "percent".
    static void ReportDeathPosition(double percent);
};

}  // namespace Game
