/*
 * Records level starts, completions and failures in the current analytics log, each as a named
 * event with one "level" value. The number is passed on unchanged, so callers must supply the
 * displayed number.
 */
#include "remote/publisher_events/publisher_events.h"

#include "platform/services/analytics/analytics_log.h"

namespace Game {
namespace {
void RecordLevelEvent(const char* name, int levelNumber) {
    platform::AnalyticsLog::Current().Record(name, {{"level", levelNumber}});
}
}  // namespace

void PublisherEvents::LevelStarted(int levelNumber) { RecordLevelEvent("level_started", levelNumber); }
void PublisherEvents::LevelCompleted(int levelNumber) { RecordLevelEvent("level_completed", levelNumber); }
void PublisherEvents::LevelFailed(int levelNumber) { RecordLevelEvent("level_failed", levelNumber); }

}  // namespace Game
