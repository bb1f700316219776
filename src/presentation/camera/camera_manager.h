#pragma once
// CameraManager: owns the game camera. The rig is a state-driven camera with one child
// virtual camera per CameraStateHelper (in number order); the game selects a state by
// number and the camera state machine on this object (an AIController running the camera
// graph, camera_state_machine_asset.h) notices the change on its next frame and
// cross-fades this object's animator to the state of that name; the rig follows the
// animator and blends to the state's camera over the rig's default blend time.
//
// Index:
//   start-up     Initialize (once, from the game manager's start-up)
//   states       ChangeCameraState, ChangeCameraStateWithAutoRatio, SetCameraStateWithAutoFOV,
//                WarpCamera, the state-enter operations of the state machine
//   blends       ChangeEaseInOutTime, ChangeBlendType
//   targets      SetAllFollowTarget, SetAllLookAtTarget, Set...ForSingleCamera
//   cameras      GetCameraByState, FindCamera (by index or name)
//   sequences    ChangeCameraFollowForAWhile, ChangeCameraAimForAWhile, ChangeCameraStateInTime
//   placement    SetCameraPosition (by aspect), CalculateOrthographicSize, ShakeCamera
// Sequences are routines of this component and run on scaled game time.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/state_driven_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "presentation/camera/ai_controller.h"
#include "presentation/camera/ai_method.h"
#include "presentation/camera/aspect_ratio_data.h"
#include "presentation/camera/camera_state_helper.h"
#include "shell/locator/initializable.h"

namespace Game {

class CameraManager : public platform::Component,
                      public TavloCore::IInitializable,
                      public TavloCore::IAIMethodSource {
public:
    // Authored.
    std::map<CameraStateHelper, AspectRatioValues> aspectRatioValuesMap;
    int baseOrthographicSizeValue = 10;
    float orthographicZoomFactor = 0.6f;
    // The device's model name ("iPhone14,2", "iPad13,4", ...), set by the host at start-up.
    std::string deviceModel;

    platform::Event<> OnCameraAtNewFollowTarget;
    platform::Event<> OnCameraAtOldFollowTarget;
    platform::Event<> OnCameraAtNewAimTarget;
    platform::Event<> OnCameraAtOldAimTarget;
    platform::Event<> OnCameraAtNewState;
    platform::Event<> OnCameraAtOldState;

    // Finds the animator and the state machine on this object, registers the nine state
    // conditions, initialises and enables the machine, finds the state-driven rig (under
    // this object, else anywhere in the scene), takes its child cameras and the scene's
    // main camera (the first CameraBrain). Runs once; a missing part is logged and the
    // rest works without it.
    void Initialize() override;
    bool isInitialized() const { return _isInitialized; }

    CameraStateHelper CurrentCameraState() const { return _currentCameraState; }
    platform::Animator* CameraAnimator() const { return _cameraAnimator.get(); }
    TavloCore::AIController* CameraStateMachine() const { return _stateMachine.get(); }
    platform::StateDrivenCamera* StateDrivenCamera() const { return _stateDrivenCamera.get(); }
    const std::vector<platform::Ref<platform::VirtualCamera>>& VirtualCameraList() const {
        return _virtualCameraList;
    }
    platform::CameraBrain* MainCamera() const { return _mainCamera.get(); }

    // Only records the state: the state machine makes the switch on its next frame.
    void ChangeCameraState(CameraStateHelper state) { _currentCameraState = state; }
    // The rig's default blend time, seconds (the style stays).
    void ChangeEaseInOutTime(float seconds);
    void ChangeBlendType(platform::CameraBlendStyle style, float seconds);
    // The rig's follow / look-at target, used by every child camera without one of its own.
    void SetAllFollowTarget(platform::Transform* target);
    void SetAllLookAtTarget(platform::Transform* target);

    // The state's child camera, or null when the rig has fewer children.
    platform::VirtualCamera* GetCameraByState(CameraStateHelper state) const;
    // One state's camera; a missing camera logs "Camera did not found" and changes nothing.
    void SetAimForSingleCamera(CameraStateHelper state, platform::Transform* target);
    void SetFollowForSingleCamera(CameraStateHelper state, platform::Transform* target);
    void SetBothForSingleCamera(CameraStateHelper state, platform::Transform* target);
    // Throws std::out_of_range "Camera list doesn't contain an item with this index: N !".
    platform::VirtualCamera* FindCamera(int index) const;
    // Throws std::out_of_range "Camera list doesn't contain an item with this name: NAME !".
    platform::VirtualCamera* FindCamera(std::string_view name) const;

    void ChangeCameraStateWithAutoRatio(CameraStateHelper state);
    // Sets the state; with an orthographic main camera the state's camera gets
    // CalculateOrthographicSize(); with a target the state's camera follows it.
    void SetCameraStateWithAutoFOV(CameraStateHelper state, platform::Transform* target = nullptr);

    // Stops every running camera sequence, then: the state's camera follows (aims at)
    // `target`, the blend time becomes `easeInOutTime` and the state `state`; after the
    // blend the "new" events; after `betweenTime` the state becomes `returnState`; after
    // the blend back the "old" events and the blend time it had before. The target stays
    // on that state's camera.
    void ChangeCameraFollowForAWhile(CameraStateHelper state, platform::Transform* target, float betweenTime,
                                     float easeInOutTime = 1.0f,
                                     CameraStateHelper returnState = CameraStateHelper::Game);
    void ChangeCameraAimForAWhile(CameraStateHelper state, platform::Transform* target, float betweenTime,
                                  float easeInOutTime = 1.0f,
                                  CameraStateHelper returnState = CameraStateHelper::Game);
    // Two states in a row (other sequences keep running): firstState's camera follows and
    // aims at `target`; the blend time becomes initialEaseInOutTime; after initialWaitTime
    // the first state; after the blend optionally secondState's targets, OnCameraAtNewState;
    // after betweenTime the second state; after the blend and half a second more,
    // OnCameraAtOldState. The blend time is left as set.
    void ChangeCameraStateInTime(CameraStateHelper firstState, CameraStateHelper secondState,
                                 float betweenTime, platform::Transform* target,
                                 float initialEaseInOutTime = 0.25f, float initialWaitTime = 0.0f,
                                 bool setSecondStateTarget = false,
                                 platform::Transform* secondStateTarget = nullptr);
    // No blend: the current state's camera is put 5 units behind `target` (-z) and told the
    // target jumped, then the state becomes `state` and the same camera is placed and told
    // once more.
    void WarpCamera(platform::Transform& target, CameraStateHelper state);

    // Puts the current state's camera at the position authored for the screen shape
    // nearest to the main camera's aspect.
    void SetCameraPosition();
    // On a tablet model the zoom factor becomes 1.4 for good; see orthographic_size.h.
    int CalculateOrthographicSize();
    // Shakes the current state's camera (platform::VirtualCamera::Shake).
    void ShakeCamera(float amplitude, float frequency, float seconds);

    // State-machine operations: each cross-fades the animator at once to its state's name.
    void PreparingStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Preparing); }
    void StartStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Start); }
    void GameStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Game); }
    void FinishStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Finish); }
    void BeforeBonusStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::BeforeBonus); }
    void BonusStateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Bonus); }
    void Special1StateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Special1); }
    void Special2StateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Special2); }
    void Special3StateEnter() { CrossFadeAnimatorTo(CameraStateHelper::Special3); }

    // IAIMethodSource: the operations above, by their names.
    std::string_view AIClassName() const override { return "CameraManager"; }
    void RegisterAIMethods(TavloCore::AIMethodTable& table) override;

private:
    enum class TemporaryTarget { Follow, Aim };

    void CrossFadeAnimatorTo(CameraStateHelper state);
    float DefaultBlendTime() const;
    void RegisterConditions(TavloCore::AIController& machine);
    void StartTemporaryTargetSequence(TemporaryTarget kind, CameraStateHelper state,
                                      platform::Transform* target, float betweenTime, float easeInOutTime,
                                      CameraStateHelper returnState);
    // The waits and events after the sequence's first step.
    platform::Routine TemporaryTargetSequence(TemporaryTarget kind, float betweenTime, float easeInOutTime,
                                              CameraStateHelper returnState, float rememberedBlendSeconds);
    platform::Routine TwoStateSequence(CameraStateHelper firstState, CameraStateHelper secondState,
                                       float betweenTime, float initialEaseInOutTime, float initialWaitTime,
                                       bool setSecondStateTarget,
                                       platform::Ref<platform::GameObject> secondStateTarget);

    bool _isInitialized = false;
    CameraStateHelper _currentCameraState = CameraStateHelper::Preparing;
    platform::Ref<platform::Animator> _cameraAnimator;
    platform::Ref<TavloCore::AIController> _stateMachine;
    platform::Ref<platform::StateDrivenCamera> _stateDrivenCamera;
    std::vector<platform::Ref<platform::VirtualCamera>> _virtualCameraList;
    platform::Ref<platform::CameraBrain> _mainCamera;
};

}  // namespace Game
