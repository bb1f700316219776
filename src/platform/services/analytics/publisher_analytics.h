#pragma once
// PublisherAnalytics: what the game needs from the publisher's analytics service: level
// started, completed and failed events with the displayed level number, and custom events
// with a name, a level and parameters. Parameters are a JSON object of ints, numbers and
// texts in the order the caller built them.
//
// The desktop build's service is AnalyticsLog (one JSON line per event); tests may install a
// recording one. Main thread only.

#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using EventParameters = nlohmann::ordered_json;

class PublisherAnalytics {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void LevelStarted(int level, const EventParameters& parameters) = 0;
    virtual void LevelCompleted(int level, const EventParameters& parameters) = 0;
    virtual void LevelFailed(int level, const EventParameters& parameters) = 0;
    virtual void CustomEvent(std::string_view name, int level, const EventParameters& parameters) = 0;

    // The service the game reports to: the installed one, else AnalyticsLog::Current().
    static PublisherAnalytics& Current();
    // Not owned; nullptr goes back to the analytics log.
    static void SetCurrent(PublisherAnalytics* analytics);
};

}  // namespace platform
