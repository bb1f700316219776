#pragma once
// AnalyticsLog: the stand-in for the publisher's analytics service. Every event is appended
// as one JSON object per line to `analytics.jsonl` in the data folder (or kept in memory
// when no file is set, as in tests). Events carry the frame number, never wall-clock time,
// so seeded runs log identical lines.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/publisher_analytics.h"

namespace platform {

// Event lines: {"event": name, "frame": n, "level": level, ...parameters}; level events are
// named "level_started", "level_completed" and "level_failed".
class AnalyticsLog : public PublisherAnalytics {
public:
    AnalyticsLog() = default;
    explicit AnalyticsLog(std::filesystem::path file) : _file(std::move(file)) {}

    // Appends one event: {"event": name, "frame": n, ...fields}. A write failure is
    // reported once on stderr and the event is kept in memory, up to kKeptLineBound events;
    // later ones are dropped (reported once), so a run on a full disk does not grow.
    void Record(const std::string& name, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // The events kept in memory, oldest first, the first kKeptLineBound of them: every event
    // of a log without a file; with a file, only those that could not be written.
    const std::vector<std::string>& recordedLines() const { return _lines; }

    static constexpr std::size_t kKeptLineBound = 10000;

    void LevelStarted(int level, const EventParameters& parameters) override;
    void LevelCompleted(int level, const EventParameters& parameters) override;
    void LevelFailed(int level, const EventParameters& parameters) override;
    void CustomEvent(std::string_view name, int level, const EventParameters& parameters) override;

    static AnalyticsLog& Current();
    static void SetCurrent(AnalyticsLog* log);

private:
    std::filesystem::path _file;
    std::vector<std::string> _lines;
    bool _reportedFailure = false;
    bool _reportedDrop = false;
};

}  // namespace platform
