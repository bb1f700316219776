/*
 * Turns level, custom and directly recorded events into JSON lines. The level and custom calls put
 * the level number first with WithLevel and then pass through Record, which adds the event name
 * and frame and writes to the file or to memory. Two separate pointers choose the services:
 * installing a publisher redirects PublisherAnalytics::Current() but leaves
 * AnalyticsLog::Current() alone.
 */
#include "platform/services/analytics/analytics_log.h"

#include <fstream>

#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace platform {
namespace {
AnalyticsLog* g_current = nullptr;
PublisherAnalytics* g_publisher = nullptr;

// A parameter called "level" replaces the number but keeps its first position, because assigning
// to an existing key does not move it. Parameters that are not an object, such as null, add
// nothing.
nlohmann::ordered_json WithLevel(int level, const EventParameters& parameters) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["level"] = level;
    if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.items()) fields[key] = value;
    }
    return fields;
}
}  // namespace

PublisherAnalytics& PublisherAnalytics::Current() {
    return g_publisher ? *g_publisher : AnalyticsLog::Current();
}

void PublisherAnalytics::SetCurrent(PublisherAnalytics* analytics) { g_publisher = analytics; }

void AnalyticsLog::LevelStarted(int level, const EventParameters& parameters) {
    Record("level_started", WithLevel(level, parameters));
}

void AnalyticsLog::LevelCompleted(int level, const EventParameters& parameters) {
    Record("level_completed", WithLevel(level, parameters));
}

void AnalyticsLog::LevelFailed(int level, const EventParameters& parameters) {
    Record("level_failed", WithLevel(level, parameters));
}

void AnalyticsLog::CustomEvent(std::string_view name, int level, const EventParameters& parameters) {
    Record(std::string(name), WithLevel(level, parameters));
}

AnalyticsLog& AnalyticsLog::Current() {
    static AnalyticsLog inMemory;
    return g_current ? *g_current : inMemory;
}

void AnalyticsLog::SetCurrent(AnalyticsLog* log) { g_current = log; }

void AnalyticsLog::Record(const std::string& name, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    line["frame"] = Clock::Current()->frameCount();
    // Runs after the two assignments above, so a field named "event" or "frame" overwrites them.
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump();
    if (!_file.empty()) {
        // Opened afresh for each event; if opening fails, the stream is already in a failed state
        // and the line goes on to memory.
        std::ofstream out(_file, std::ios::app | std::ios::binary);
        out << text << '\n';
        if (out) return;  // written: a long run keeps no history of its events
        if (!_reportedFailure) {
            _reportedFailure = true;
            log::Warning("cannot write analytics events to " + _file.string());
        }
    }
    if (_lines.size() >= kKeptLineBound) {
        if (!_reportedDrop) {
            _reportedDrop = true;
            log::Warning("analytics events beyond " + std::to_string(kKeptLineBound) +
                         " kept in memory are dropped");
        }
        return;
    }
    _lines.push_back(std::move(text));
}

}  // namespace platform
