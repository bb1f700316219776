#pragma once
// BetweenScenesValueSetter: sets the loading flag (LoadingStateHandler) a moment after a
// loading screen is gone, from an object that survives scene changes.
//
// The first setter created becomes Instance() and is kept across scene loads (it is made a
// root object for that); any later one removes itself (this component) at once and the first stays
// the instance. SetLoadingScreenValueLate(duration, status) remembers `status`, drops a
// pending change and sets the flag to `status` after `duration` seconds of real time
// (unscaled, so a paused game still clears it). If the setter is disabled or destroyed
// while a change is pending, the remembered status is applied at once; a call on a
// disabled setter applies it at once too.

#include "platform/core/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Game {

class BetweenScenesValueSetter : public platform::Component {
public:
    // The live instance, or null.
    static BetweenScenesValueSetter* Instance() { return _instance.get(); }

    void SetLoadingScreenValueLate(float duration, bool loadingStatus);
    bool HasPendingChange() const { return _pending; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine ApplyLater(float seconds);
    void ApplyNow();

    static inline platform::Ref<BetweenScenesValueSetter> _instance;
    platform::RoutineId _routine = 0;
    bool _pending = false;
    bool _status = false;
};

}  // namespace Game
