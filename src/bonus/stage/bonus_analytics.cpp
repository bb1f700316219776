/*
 * Routes bonus stage events to one destination: the installed sender if there is one, otherwise
 * the analytics log.
 */
#include "bonus/stage/bonus_analytics.h"

#include <string>

#include "platform/services/analytics/analytics_log.h"

namespace Game {

namespace {

BonusAnalytics::Sender& InstalledSender() {
    // A function-local static is constructed on first use, so a sender can be installed even
    // during static initialisation.
    static BonusAnalytics::Sender sender;
    return sender;
}

void Send(std::string_view name, const nlohmann::ordered_json& parameters) {
    if (const BonusAnalytics::Sender& sender = InstalledSender()) {
        sender(name, parameters);
        return;
    }
    platform::AnalyticsLog::Current().Record(std::string(name), parameters);
}

}  // namespace

void BonusAnalytics::SetSender(Sender sender) {
    InstalledSender() = std::move(sender);
}

void BonusAnalytics::ReportPodiumEnter() {
    // An explicit empty object is passed because a default-constructed json value would be null.
    Send(kBonusPodiumEnter, nlohmann::ordered_json::object());
}

}  // namespace Game
