/*
 * Forwards each non-empty token to AnalyticsLog::Current() as a one-member object; a publisher
 * installed with PublisherAnalytics::SetCurrent does not receive these events.
 */
#include "platform/services/attribution/attribution.h"

#include "platform/services/analytics/analytics_log.h"

namespace platform {

namespace {
Attribution* gCurrent = nullptr;
}

void Attribution::TrackEvent(const std::string& token) {
    if (token.empty()) return;
    AnalyticsLog::Current().Record("attribution", {{"token", token}});
}

Attribution& Attribution::Current() {
    static Attribution logging;
    return gCurrent ? *gCurrent : logging;
}

void Attribution::SetCurrent(Attribution* service) { gCurrent = service; }

}  // namespace platform
