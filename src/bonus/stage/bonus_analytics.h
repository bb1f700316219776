#pragma once
// BonusAnalytics: the publisher events of the bonus stage. The analytics code may install a
// sender (which attaches the level number and forwards to the publisher); without one each
// event goes straight to the analytics log.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game {

class BonusAnalytics {
public:
    // The ball arrived at the stage's end (no parameters).
    static constexpr std::string_view kBonusPodiumEnter = "bonus_podium_enter";

    using Sender = std::function<void(std::string_view eventName, const nlohmann::ordered_json& parameters)>;
    // An empty sender restores the direct log.
    static void SetSender(Sender sender);

    static void ReportPodiumEnter();
};

}  // namespace Game
