#pragma once
// TavloInGameEventManager: the studio's event recorder. Game code reports level events and
// named one-time or spanning events; the studio's sending loop (TavloAnalyticsManager) takes
// what waits and sends it as one batch through the installed batch sender.
//
// Thread safety: the event calls may come from any thread (the queues and the table of open
// spanning events each have a lock). The player id and level are read from the settings
// store, which is the main thread's.
//
// The queues live for the process and are never written to disk. Each holds at most
// kMaxQueuedEvents: a further event drops the oldest one (counted in droppedEvents()), so a
// game without a sending loop never grows without bound.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/studio/studio_event_texts.h"

namespace Game {

// The level-event body: members in this order.
struct TavloInGameEventDto {
    std::string AppId;
    std::string UserId;
    int32_t Level = 0;
    std::vector<std::string> OneTimeEvents;
    std::vector<std::string> SpanningEvents;

    // {"AppId": ..., "UserId": ..., "Level": n, "OneTimeEvents": [...], "SpanningEvents": [...]}
    std::string ToJson() const;
};

class TavloInGameEventManager {
public:
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    // The level-event endpoint, on the studio's API host.
    static constexpr std::string_view kLevelEventPath = "/api/installations/level_event_occured";
    static constexpr size_t kMaxQueuedEvents = 512;

    // Sends one batch; called on the sending loop's thread. Errors are the sender's to swallow.
    using BatchSender = std::function<void(const TavloInGameEventDto&)>;
    using NowSource = std::function<StudioTime()>;

    // The studio application id sent with every batch (TavloAnalyticsManager::Init). The
    // authorization key stays with the batch sender.
    static void SetAppId(std::string appId);
    static const std::string& AppId();
    // Where batches go; empty: consumed batches are dropped.
    static void SetBatchSender(BatchSender sender);

    // Once: player id from the settings store ("ID"; the play-time reporter creates it, and a
    // batch sent while it is still unread reads it again) and level from "CURRENT_LEVEL" (0
    // when absent). Nothing here writes the settings store.
    static void InitializeIfNeeded();

    // The level is taken from "CURRENT_LEVEL" (which the publisher events have just stored),
    // then a one-time event is queued with the value (empty by default) and no description.
    static void LevelStarted(std::string_view value = {});
    static void LevelCompleted(std::string_view value = {});
    static void LevelFailed(std::string_view value = {});

    static void EventHappened(std::string_view eventKey, std::string_view eventValue = {},
                              std::string_view eventDescription = {});
    // Opens `eventKey` (a second start of an open key changes nothing). With
    // `expiresAfterXSeconds` > 0 the key times out then unless finished first.
    static void EventStarted(std::string_view eventKey, std::string_view eventStartValue = {},
                             std::string_view eventStartDescription = {}, double expiresAfterXSeconds = 0);
    // Closes an open key into a spanning event; nothing for a key that is not open.
    static void EventFinished(std::string_view eventKey, std::string_view eventEndValue = {},
                              std::string_view eventEndDescription = {});
    // Closes every open key (end time one day before its start) and sends all that waits now.
    static void ForceAllEventsToFinish(std::string_view endValue, std::string_view endDescription);

    static void StopImmediately();
    static bool ShouldStop();

    // One turn of the sending loop: time out expired keys, then send what waits. True when
    // nothing was sent (not initialized, or both queues empty).
    static bool LoopQueues();

    static int32_t Level();
    static const std::string& PlayerId();
    static size_t waitingOneTimeEvents();
    static size_t waitingSpanningEvents();
    static uint64_t droppedEvents();

    // Tests: the clock of event times (default: the system clock), and a fresh recorder.
    static void SetNowSourceForTesting(NowSource now);
    static void ResetForTesting();
};

}  // namespace Game
