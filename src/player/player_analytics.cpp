/*
 * Sends events through one process-wide sender that can be swapped at run time, and falls back to
 * the platform log while that sender is empty.
 */
#include "player/player_analytics.h"

#include <string>

#include "platform/services/analytics/analytics_log.h"

namespace Game {

namespace {
PlayerAnalytics::Sender& InstalledSender() {
    // Built on first use, so SetSender also works when called during static initialization.
    static PlayerAnalytics::Sender sender;
    return sender;
}

void Send(std::string_view eventName, const nlohmann::ordered_json& parameters) {
    if (const auto& sender = InstalledSender()) {
        sender(eventName, parameters);
        return;
    }
    platform::AnalyticsLog::Current().Record(std::string(eventName), parameters);
}
}  // namespace

void PlayerAnalytics::SetSender(Sender sender) {
    InstalledSender() = std::move(sender);
}

void PlayerAnalytics::ReportDeathPosition(double percent) {
    Send(kDeathPositionEvent, nlohmann::ordered_json{{"percent", percent}});
}

}  // namespace Game
