/*
 * Drives the static event recorder from a scene component. Init() connects the recorder to a
 * posting service and starts a coroutine that drains it until it is told to stop. The last manager
 * to run Init() owns the connection, and only that one flushes on quit or disconnects the sender.
 */
#include "analytics/studio/tavlo_analytics_manager.h"

#include "analytics/studio/tavlo_in_game_event_manager.h"

namespace Game {
namespace {
TavloAnalyticsManager* g_sendingManager = nullptr;
}

TavloAnalyticsManager* TavloAnalyticsManager::Instance() { return g_sendingManager; }

void TavloAnalyticsManager::Init(std::shared_ptr<const StudioService> service) {
    g_sendingManager = this;
    _service = std::move(service);
    TavloInGameEventManager::SetAppId(_service ? _service->appId() : std::string());
    // The recorder's sender holds the service weakly, so it does not keep it alive; once the
    // service is gone, batches are dropped.
    std::weak_ptr<const StudioService> weak = _service;
    TavloInGameEventManager::SetBatchSender([weak](const TavloInGameEventDto& batch) {
        if (auto service = weak.lock()) service->PostLevelEvents(batch.ToJson());
    });
    // A repeated Init() renews the connection but must not start a second loop.
    if (!_started) {
        _started = true;
        StartRoutine(SendingLoop());
    }
}

platform::Routine TavloAnalyticsManager::SendingLoop() {
    while (!TavloInGameEventManager::ShouldStop()) {
        if (TavloInGameEventManager::LoopQueues()) {
            co_await platform::WaitForSecondsRealtime{1.0f};
        } else {
            co_await platform::EndOfFrame{};
        }
    }
}

void TavloAnalyticsManager::OnApplicationQuit() {
    if (g_sendingManager != this) return;
    TavloInGameEventManager::ForceAllEventsToFinish("OnApplicationQuit", "From ComManager");
}

// Also at a scene's teardown, which destroys components without callbacks.
TavloAnalyticsManager::~TavloAnalyticsManager() {
    // An older manager that dies late must not disconnect the sender of a newer one.
    if (g_sendingManager != this) return;
    g_sendingManager = nullptr;
    TavloInGameEventManager::SetBatchSender(nullptr);
}

}  // namespace Game
