#pragma once
// AdTriggerPoint: a volume on the track that asks for an interstitial when the player passes.
// When an object carrying an IInterAdTriggerTarget enters (the player's ball), the remote
// switch "mt_enable_inter_ad_on_ad_trigger_point" (default false) is on and the point is not
// already triggered, it checks at once and then every 0.5 s (game time): as soon as the ads
// manager may show an interstitial (CanTriggerInterAd) it asks for one and stops. Leaving the
// volume stops the checks. So a point asks at most once per entry; a later entry may ask again.
// The detector's player events feed it; OnTargetEntered/Exited take any object.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "track/detection/player_detector.h"

namespace Game {

class AdTriggerPoint : public platform::Component {
public:
    static constexpr float kCheckIntervalSeconds = 0.5f;

    // Authored.
    platform::Ref<PlayerDetector> detector;

    void Awake() override;

    void OnTargetEntered(const platform::GameObject& object);
    void OnTargetExited(const platform::GameObject& object);
    bool isPlayerTriggered() const { return _isPlayerTriggered; }
    // Interstitials this point has asked for.
    int requests() const { return _requests; }

private:
    platform::Routine CheckRoutine();

    bool _isPlayerTriggered = false;
    int _requests = 0;
    platform::ScopedSubscription _enter;
    platform::ScopedSubscription _exit;
};

}  // namespace Game
