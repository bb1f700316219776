// The timed camera sequences of CameraManager (camera_manager.h).
#include "presentation/camera/camera_manager.h"

namespace Game {

// Retargets the follow of one state's camera, shows it for a while, then goes to returnState. With
// easeInOutTime 1 and betweenTime 2, the switch starts at once, the arrival events come at 1 s,
// the way back starts at 3 s and the return events come at 4 s.
void CameraManager::ChangeCameraFollowForAWhile(CameraStateHelper state, platform::Transform* target,
                                                float betweenTime, float easeInOutTime,
                                                CameraStateHelper returnState) {
    StartTemporaryTargetSequence(TemporaryTarget::Follow, state, target, betweenTime, easeInOutTime,
                                 returnState);
}

// Same timing as the follow variant, but it changes the aim target, and the paired events come in
// the opposite order.
void CameraManager::ChangeCameraAimForAWhile(CameraStateHelper state, platform::Transform* target,
                                             float betweenTime, float easeInOutTime,
                                             CameraStateHelper returnState) {
    StartTemporaryTargetSequence(TemporaryTarget::Aim, state, target, betweenTime, easeInOutTime,
                                 returnState);
}

// Target, blend time and state change during the call itself; the routine then waits, raises the
// events and switches back.
void CameraManager::StartTemporaryTargetSequence(TemporaryTarget kind, CameraStateHelper state,
                                                 platform::Transform* target, float betweenTime,
                                                 float easeInOutTime, CameraStateHelper returnState) {
    StopAllRoutines();  // the only routines of this component are camera sequences
    // Read before ChangeEaseInOutTime overwrites it, so the routine can put this value back at its
    // end.
    const float rememberedBlendSeconds = DefaultBlendTime();
    if (kind == TemporaryTarget::Follow) {
        SetFollowForSingleCamera(state, target);
    } else {
        SetAimForSingleCamera(state, target);
    }
    // Target and blend time are in place before the state change, so the blend it starts can use
    // both.
    ChangeEaseInOutTime(easeInOutTime);
    ChangeCameraState(state);
    StartRoutine(
        TemporaryTargetSequence(kind, betweenTime, easeInOutTime, returnState, rememberedBlendSeconds));
}

// Parameters are taken by value because the coroutine runs on after the call that started it has
// returned.
platform::Routine CameraManager::TemporaryTargetSequence(TemporaryTarget kind, float betweenTime,
                                                         float easeInOutTime, CameraStateHelper returnState,
                                                         float rememberedBlendSeconds) {
    co_await platform::WaitForSeconds{easeInOutTime};
    if (kind == TemporaryTarget::Follow) {
        OnCameraAtNewFollowTarget.Raise();
        OnCameraAtNewState.Raise();
    } else {
        // For an aim change the state event comes first, the reverse of the follow branch. A
        // listener to both events sees this difference.
        OnCameraAtNewState.Raise();
        OnCameraAtNewAimTarget.Raise();
    }
    co_await platform::WaitForSeconds{betweenTime};
    ChangeCameraState(returnState);
    co_await platform::WaitForSeconds{easeInOutTime};
    if (kind == TemporaryTarget::Follow) {
        OnCameraAtOldFollowTarget.Raise();
        OnCameraAtOldState.Raise();
    } else {
        OnCameraAtOldState.Raise();
        OnCameraAtOldAimTarget.Raise();
    }
    // Restored after the second wait, so that the blend back also runs with easeInOutTime.
    ChangeEaseInOutTime(rememberedBlendSeconds);
}

// Retargets the first state's camera at once, but the switch to it waits for initialWaitTime.
// Running routines are not stopped here, and initialEaseInOutTime serves both blends. With wait
// 0.5, blend 1 and between 2, the first state starts at 0.5 s, its event comes at 1.5 s, the
// second state starts at 3.5 s and the last event comes at 5 s.
void CameraManager::ChangeCameraStateInTime(CameraStateHelper firstState, CameraStateHelper secondState,
                                            float betweenTime, platform::Transform* target,
                                            float initialEaseInOutTime, float initialWaitTime,
                                            bool setSecondStateTarget,
                                            platform::Transform* secondStateTarget) {
    SetBothForSingleCamera(firstState, target);
    ChangeEaseInOutTime(initialEaseInOutTime);
    // The routine uses the target only after two waits, so it gets a reference to look up then
    // instead of a raw pointer.
    platform::Ref<platform::GameObject> secondTarget(secondStateTarget ? &secondStateTarget->gameObject()
                                                                       : nullptr);
    StartRoutine(TwoStateSequence(firstState, secondState, betweenTime, initialEaseInOutTime, initialWaitTime,
                                  setSecondStateTarget, secondTarget));
}

platform::Routine CameraManager::TwoStateSequence(CameraStateHelper firstState, CameraStateHelper secondState,
                                                  float betweenTime, float initialEaseInOutTime,
                                                  float initialWaitTime, bool setSecondStateTarget,
                                                  platform::Ref<platform::GameObject> secondStateTarget) {
    // Extra wait after the blend into the second state before the camera counts as settled.
    constexpr float kSettleSeconds = 0.5f;
    co_await platform::WaitForSeconds{initialWaitTime};
    ChangeCameraState(firstState);
    co_await platform::WaitForSeconds{initialEaseInOutTime};
    // The flag separates leaving the second camera's targets alone from setting them to null. It
    // is done while the first state still shows, before the blend to the second.
    if (setSecondStateTarget) {
        platform::GameObject* target = secondStateTarget.get();
        SetBothForSingleCamera(secondState, target ? &target->transform() : nullptr);
    }
    OnCameraAtNewState.Raise();
    co_await platform::WaitForSeconds{betweenTime};
    ChangeCameraState(secondState);
    co_await platform::WaitForSeconds{initialEaseInOutTime};
    co_await platform::WaitForSeconds{kSettleSeconds};
    OnCameraAtOldState.Raise();
}

}  // namespace Game
