/*
 * Delays a change of the loading flag with a routine, and still makes the change when that routine
 * can no longer run. _pending tells whether a change is waiting, and the delayed, disabled and
 * immediate paths all end in ApplyNow.
 */
#include "track/helpers/between_scenes_value_setter.h"

#include "platform/scene/scene.h"
#include "shell/state/loading_state_handler.h"

namespace Game {

void BetweenScenesValueSetter::Awake() {
    if (BetweenScenesValueSetter* existing = _instance.get(); existing && existing != this) {
        gameObject().scene().Destroy(*this);
        return;
    }
    _instance.Reset(this);
    if (transform().parent()) transform().SetParent(nullptr, true);
    gameObject().scene().DontDestroyOnLoad(gameObject());
}

void BetweenScenesValueSetter::SetLoadingScreenValueLate(float duration, bool loadingStatus) {
    _status = loadingStatus;
    if (_pending) StopRoutine(_routine);
    _pending = true;
    if (!isActiveAndEnabled()) {
        ApplyNow();  // nothing would wait on a disabled setter
        return;
    }
    _routine = StartRoutine(ApplyLater(duration));
}

platform::Routine BetweenScenesValueSetter::ApplyLater(float seconds) {
    co_await platform::WaitForSecondsRealtime{seconds};
    ApplyNow();
}

void BetweenScenesValueSetter::ApplyNow() {
    // Cleared before the flag changes, so a disable that follows from the change finds nothing
    // pending and does not apply the status twice.
    _pending = false;
    LoadingStateHandler::ChangeLoadingStatus(_status);
}

void BetweenScenesValueSetter::OnDisable() {
    if (!_pending) return;
    StopRoutine(_routine);
    ApplyNow();
}

void BetweenScenesValueSetter::OnDestroy() {
    // A duplicate removed in Awake must not clear the first setter's place when it is destroyed.
    if (_instance.get() == this) _instance.Reset();
}

}  // namespace Game
