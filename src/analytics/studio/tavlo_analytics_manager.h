#pragma once
// TavloAnalyticsManager: the sending loop of the studio's event recorder. Each turn runs
// TavloInGameEventManager::LoopQueues(); when nothing was sent it waits one second of
// unscaled game time (simulated time in headless runs, so they batch as a window does),
// after a send only until the end of the frame. On quit every open spanning event is closed
// and whatever waits is sent at once (the program then gives the requests a short bound).

#include <memory>

#include "analytics/studio/studio_service.h"
#include "platform/scene/component.h"

namespace Game {

class TavloAnalyticsManager : public platform::Component {
public:
    // Hands the recorder the application id and a batch sender posting to `service`, and
    // starts the loop.
    void Init(std::shared_ptr<const StudioService> service);

    ~TavloAnalyticsManager() override;
    void OnApplicationQuit() override;

    // The manager whose loop runs, or null.
    static TavloAnalyticsManager* Instance();

private:
    platform::Routine SendingLoop();

    std::shared_ptr<const StudioService> _service;
    bool _started = false;
};

}  // namespace Game
