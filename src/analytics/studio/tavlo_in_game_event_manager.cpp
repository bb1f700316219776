/*
 * Collects game events and hands them to a sender in batches. One-time events are queued as they
 * happen; a spanning event waits in a map of open keys and is queued when it finishes, expires or
 * is forced to close. LoopQueues() closes expired events first, then takes both queues as one
 * batch. All state sits in one static recorder: stateMutex and spanningEventsLock are never held
 * together, while a queue's own lock may be taken inside spanningEventsLock.
 */
#include "analytics/studio/tavlo_in_game_event_manager.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/storage/settings_store.h"

namespace Game {
namespace {

// The start half of a spanning event, stored under its key; the end half is supplied when it
// closes.
struct OpenSpanningEvent {
    std::string startValue;
    std::string startDescription;
    StudioTime startTime;
};

// A queue with its own lock. At kMaxQueuedEvents entries a push first removes the front one, so
// the newest events survive and the size never passes the limit.
template <class T>
class BoundedQueue {
public:
    // Returns true when the oldest entry had to go.
    bool Push(T value) {
        std::lock_guard lock(_mutex);
        bool dropped = false;
        if (_items.size() >= TavloInGameEventManager::kMaxQueuedEvents) {
            _items.pop_front();
            dropped = true;
        }
        _items.push_back(std::move(value));
        return dropped;
    }
    // Copying out and clearing happen under one lock, so an event pushed meanwhile is either in
    // this batch or waits for the next.
    std::vector<T> TakeAll() {
        std::lock_guard lock(_mutex);
        std::vector<T> all(std::make_move_iterator(_items.begin()), std::make_move_iterator(_items.end()));
        _items.clear();
        return all;
    }
    size_t size() const {
        std::lock_guard lock(_mutex);
        return _items.size();
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _items.clear();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

struct Recorder {
    std::mutex stateMutex;  // credentials, sender, initialization, level
    std::string appId;
    TavloInGameEventManager::BatchSender sender;
    TavloInGameEventManager::NowSource now;
    bool initialized = false;
    std::string playerId;
    int32_t level = 0;
    bool shouldStop = false;
    // Atomic because Enqueue() raises it without holding stateMutex.
    std::atomic<uint64_t> dropped{0};

    BoundedQueue<TavloInGameOneTimeEventDto> oneTimeEvents;
    BoundedQueue<TavloInGameSpanningEventDto> spanningEvents;

    std::mutex spanningEventsLock;
    // The transparent comparison lets a string_view key be looked up without building a string.
    std::map<std::string, OpenSpanningEvent, std::less<>> openEvents;
    // Holds deadlines only for events started with a positive time limit.
    std::map<std::string, StudioTime, std::less<>> expirations;
};

Recorder& R() {
    static Recorder recorder;
    return recorder;
}

// Takes stateMutex, which is not recursive, so callers must not hold it. A replaced time source
// runs under that lock too and must not call back into functions that take it.
StudioTime Now() {
    std::lock_guard lock(R().stateMutex);
    return R().now ? R().now() : std::chrono::system_clock::now();
}

void Enqueue(TavloInGameOneTimeEventDto event) {
    if (R().oneTimeEvents.Push(std::move(event))) ++R().dropped;
}

void Enqueue(TavloInGameSpanningEventDto event) {
    if (R().spanningEvents.Push(std::move(event))) ++R().dropped;
}

// The spanning event of an open key closed without a finish: its end lies one day before its start.
TavloInGameSpanningEventDto ClosedWithoutFinish(const std::string& key, const OpenSpanningEvent& open,
                                                std::string_view endValue, std::string_view endDescription) {
    // Values follow the record's declaration order, with both values before both times, which
    // differs from the order in the event's text.
    return {key,
            open.startValue,
            std::string(endValue),
            open.startTime,
            open.startTime - std::chrono::hours(24),
            open.startDescription,
            std::string(endDescription)};
}

std::string SecondsText(double seconds) {
    nlohmann::json number = seconds;
    // Whole numbers are written without a fraction: 30.0 gives "30", where the JSON form would be
    // "30.0"; 1.5 stays "1.5".
    if (seconds == static_cast<double>(static_cast<int64_t>(seconds))) return std::to_string(static_cast<int64_t>(seconds));
    return number.dump();
}

void CheckExpirations() {
    // Read before the lock below, since Now() takes stateMutex and the two are kept apart.
    const StudioTime now = Now();
    std::lock_guard lock(R().spanningEventsLock);
    for (auto it = R().expirations.begin(); it != R().expirations.end();) {
        // A deadline equal to the current time has not passed yet.
        if (it->second >= now) {
            ++it;
            continue;
        }
        auto open = R().openEvents.find(it->first);
        if (open != R().openEvents.end()) {
            // Measured up to the deadline, not to this check: started at second 10, due at 40 and
            // noticed at 41, the text says "Timeout after 30".
            const double seconds = std::chrono::duration<double>(it->second - open->second.startTime).count();
            Enqueue(ClosedWithoutFinish(open->first, open->second, {}, "Timeout after " + SecondsText(seconds)));
            R().openEvents.erase(open);
        }
        it = R().expirations.erase(it);
    }
}

// The install's id, created by the play-time reporter (ComManager); read only here.
std::string ReadPlayerId() { return platform::SettingsStore::Current().GetString("ID"); }

// Takes everything that waits and sends it as one batch (nothing when both queues are empty).
void ConsumeQueues() {
    std::vector<TavloInGameOneTimeEventDto> oneTime = R().oneTimeEvents.TakeAll();
    std::vector<TavloInGameSpanningEventDto> spanning = R().spanningEvents.TakeAll();
    if (oneTime.empty() && spanning.empty()) return;
    TavloInGameEventDto batch;
    TavloInGameEventManager::BatchSender sender;
    {
        // The lock covers only the copying. The sender runs after it is released, so a slow sender
        // does not block the recorder and may call into it.
        std::lock_guard lock(R().stateMutex);
        // Events recorded before the reporters started carry the id created since.
        if (R().playerId.empty()) R().playerId = ReadPlayerId();
        batch.AppId = R().appId;
        batch.UserId = R().playerId;
        batch.Level = R().level;
        sender = R().sender;
    }
    for (const auto& event : oneTime) batch.OneTimeEvents.push_back(EventText(event));
    for (const auto& event : spanning) batch.SpanningEvents.push_back(EventText(event));
    // Both queues are already empty here, so without a sender these events are not kept for later.
    if (!sender) return;
    try {
        sender(batch);
    } catch (...) {
        // A batch that cannot be sent is lost; play goes on.
    }
}

void ReadLevel() {
    // The store is read before stateMutex is taken, to keep the locked part short.
    const int32_t level = platform::SettingsStore::Current().GetInt("CURRENT_LEVEL", 0);
    std::lock_guard lock(R().stateMutex);
    R().level = level;
}

void LevelEvent(std::string_view key, std::string_view value) {
    TavloInGameEventManager::InitializeIfNeeded();
    // The level belongs to the batch, not to the event: if events of levels 4 and 5 wait together,
    // both go out with Level 5.
    ReadLevel();
    TavloInGameEventManager::EventHappened(key, value);
}

}  // namespace

std::string TavloInGameEventDto::ToJson() const {
    nlohmann::ordered_json body;
    body["AppId"] = AppId;
    body["UserId"] = UserId;
    body["Level"] = Level;
    body["OneTimeEvents"] = OneTimeEvents;
    body["SpanningEvents"] = SpanningEvents;
    return body.dump();
}

void TavloInGameEventManager::SetAppId(std::string appId) {
    std::lock_guard lock(R().stateMutex);
    R().appId = std::move(appId);
}

const std::string& TavloInGameEventManager::AppId() { return R().appId; }

void TavloInGameEventManager::SetBatchSender(BatchSender sender) {
    std::lock_guard lock(R().stateMutex);
    R().sender = std::move(sender);
}

void TavloInGameEventManager::InitializeIfNeeded() {
    {
        std::lock_guard lock(R().stateMutex);
        if (R().initialized) return;
    }
    // The store is read between two locked sections, so two first callers may both get here; each
    // then writes what it read.
    std::string playerId = ReadPlayerId();
    const int32_t level = platform::SettingsStore::Current().GetInt("CURRENT_LEVEL", 0);
    std::lock_guard lock(R().stateMutex);
    R().playerId = std::move(playerId);
    R().level = level;
    R().initialized = true;
}

void TavloInGameEventManager::LevelStarted(std::string_view value) { LevelEvent(LEVEL_STARTED, value); }
void TavloInGameEventManager::LevelCompleted(std::string_view value) { LevelEvent(LEVEL_COMPLETED, value); }
void TavloInGameEventManager::LevelFailed(std::string_view value) { LevelEvent(LEVEL_FAILED, value); }

void TavloInGameEventManager::EventHappened(std::string_view eventKey, std::string_view eventValue,
                                            std::string_view eventDescription) {
    InitializeIfNeeded();
    Enqueue(TavloInGameOneTimeEventDto{std::string(eventKey), std::string(eventValue), Now(),
                                       std::string(eventDescription)});
}

void TavloInGameEventManager::EventStarted(std::string_view eventKey, std::string_view eventStartValue,
                                           std::string_view eventStartDescription, double expiresAfterXSeconds) {
    InitializeIfNeeded();
    const StudioTime now = Now();
    std::lock_guard lock(R().spanningEventsLock);
    // Starting a key that is already open keeps its first value, description and start time.
    if (R().openEvents.find(eventKey) == R().openEvents.end()) {
        R().openEvents.emplace(std::string(eventKey),
                               OpenSpanningEvent{std::string(eventStartValue), std::string(eventStartDescription), now});
    }
    // Zero or less means no deadline, and an existing deadline is not moved. An open event without
    // one can gain it here: started at 0 and started again at 5 with a limit of 10, it expires at
    // 15.
    if (expiresAfterXSeconds > 0 && R().expirations.find(eventKey) == R().expirations.end()) {
        R().expirations.emplace(
            std::string(eventKey),
            now + std::chrono::duration_cast<StudioTime::duration>(std::chrono::duration<double>(expiresAfterXSeconds)));
    }
}

void TavloInGameEventManager::EventFinished(std::string_view eventKey, std::string_view eventEndValue,
                                            std::string_view eventEndDescription) {
    const StudioTime now = Now();
    std::lock_guard lock(R().spanningEventsLock);
    auto open = R().openEvents.find(eventKey);
    // A key that was never started, or has already expired, is ignored.
    if (open == R().openEvents.end()) return;
    Enqueue(TavloInGameSpanningEventDto{open->first, open->second.startValue, std::string(eventEndValue),
                                        open->second.startTime, now, open->second.startDescription,
                                        std::string(eventEndDescription)});
    R().openEvents.erase(open);
    // The deadline has to go with the event, or a later start of the same key would inherit it and
    // could expire early.
    if (auto expiry = R().expirations.find(eventKey); expiry != R().expirations.end()) R().expirations.erase(expiry);
}

void TavloInGameEventManager::ForceAllEventsToFinish(std::string_view endValue, std::string_view endDescription) {
    {
        // The scope ends before ConsumeQueues(), which takes stateMutex and runs the sender.
        std::lock_guard lock(R().spanningEventsLock);
        for (const auto& [key, open] : R().openEvents) Enqueue(ClosedWithoutFinish(key, open, endValue, endDescription));
        R().openEvents.clear();
        R().expirations.clear();
    }
    // Sends at once, without the initialization check that LoopQueues() makes.
    ConsumeQueues();
}

// Only sets a flag. A loop that tests ShouldStop() ends at its next turn, and queued events stay
// where they are.
void TavloInGameEventManager::StopImmediately() {
    std::lock_guard lock(R().stateMutex);
    R().shouldStop = true;
}

bool TavloInGameEventManager::ShouldStop() {
    std::lock_guard lock(R().stateMutex);
    return R().shouldStop;
}

// True means there was nothing to send, so the caller can wait longer; false means a batch was
// taken, even if sending it failed.
bool TavloInGameEventManager::LoopQueues() {
    // Runs first so that events which have just timed out join this turn's batch, and it closes
    // them even before initialization.
    CheckExpirations();
    {
        std::lock_guard lock(R().stateMutex);
        if (!R().initialized) return true;
    }
    if (R().oneTimeEvents.size() == 0 && R().spanningEvents.size() == 0) return true;
    ConsumeQueues();
    return false;
}

// The level as last read from the settings store, which may have changed since.
int32_t TavloInGameEventManager::Level() {
    std::lock_guard lock(R().stateMutex);
    return R().level;
}

const std::string& TavloInGameEventManager::PlayerId() { return R().playerId; }
size_t TavloInGameEventManager::waitingOneTimeEvents() { return R().oneTimeEvents.size(); }
size_t TavloInGameEventManager::waitingSpanningEvents() { return R().spanningEvents.size(); }
uint64_t TavloInGameEventManager::droppedEvents() { return R().dropped; }

// A null source brings back the system clock.
void TavloInGameEventManager::SetNowSourceForTesting(NowSource now) {
    std::lock_guard lock(R().stateMutex);
    R().now = std::move(now);
}

// Clears each group under its own lock, one after the other. It also lowers the stop flag, which
// nothing else here does.
void TavloInGameEventManager::ResetForTesting() {
    {
        std::lock_guard lock(R().stateMutex);
        R().appId.clear();
        R().sender = nullptr;
        R().now = nullptr;
        R().initialized = false;
        R().playerId.clear();
        R().level = 0;
        R().shouldStop = false;
    }
    R().dropped = 0;
    R().oneTimeEvents.Clear();
    R().spanningEvents.Clear();
    std::lock_guard lock(R().spanningEventsLock);
    R().openEvents.clear();
    R().expirations.clear();
}

}  // namespace Game
