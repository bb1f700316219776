/*
 * Routes each game mode event to exactly one place: the installed sender, or the analytics log
 * while there is none.
 */
#include "race/modes/game_mode_analytics.h"

#include <string>

#include "platform/services/analytics/analytics_log.h"

namespace Game {
namespace {

GameModeAnalytics::Sender& InstalledSender() {
    // Built on first use, so a sender can be installed even during static initialization.
    static GameModeAnalytics::Sender sender;
    return sender;
}

}  // namespace

void GameModeAnalytics::SetSender(Sender sender) {
    InstalledSender() = std::move(sender);
}

void GameModeAnalytics::Send(std::string_view eventName, const nlohmann::ordered_json& parameters) {
    if (const Sender& sender = InstalledSender()) {
        sender(eventName, parameters);
        return;
    }
    platform::AnalyticsLog::Current().Record(std::string(eventName), parameters);
}

}  // namespace Game
