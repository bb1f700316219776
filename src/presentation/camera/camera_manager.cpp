/*
 * Turns a requested camera state into a camera switch and adjusts the virtual cameras of the rig.
 * Callers only change _currentCameraState; the conditions registered here compare against it, the
 * state machine then runs a state-enter operation, and that cross-fades the animator the rig
 * follows. Initialize collects the animator, machine, rig, child cameras and main camera, so it
 * has to run before the other methods have anything to act on. Methods that work on the current
 * state's camera use the recorded state, which can be ahead of the animator until the machine's
 * next tick.
 */
#include "presentation/camera/camera_manager.h"

#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/camera/orthographic_size.h"

namespace Game {
namespace {
constexpr const char* kCameraNotFound = "Camera did not found";
// The order in which the state machine receives its conditions.
constexpr CameraStateHelper kConditionOrder[] = {
    CameraStateHelper::Preparing, CameraStateHelper::Start,       CameraStateHelper::Game,
    CameraStateHelper::Finish,    CameraStateHelper::BeforeBonus, CameraStateHelper::Bonus,
    CameraStateHelper::Special1,  CameraStateHelper::Special2,    CameraStateHelper::Special3,
};
// World units along z, used by WarpCamera.
constexpr float kWarpDistanceBehind = 5.0f;
}  // namespace

void CameraManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;

    // Fetched before the machine is started, because InitAI enters the default state and its enter
    // operation may already cross-fade this animator.
    _cameraAnimator.Reset(GetComponent<platform::Animator>());
    if (!_cameraAnimator)
        platform::log::Error("CameraManager: no Animator on its object; camera states will not switch");
    _stateMachine.Reset(GetComponent<TavloCore::AIController>());
    if (TavloCore::AIController* machine = _stateMachine.get()) {
        // Conditions go in before InitAI registers the transitions. If the controller has not been
        // created yet, the first of these calls creates it, which in turn calls RegisterAIMethods
        // on this object.
        RegisterConditions(*machine);
        machine->InitAI();
        machine->AIEnabled = true;
    } else {
        platform::log::Error("CameraManager: no AIController on its object; camera states will not switch");
    }

    auto* rig = gameObject().GetComponentInChildren<platform::StateDrivenCamera>(true);
    if (!rig) rig = gameObject().scene().FindFirst<platform::StateDrivenCamera>();
    _stateDrivenCamera.Reset(rig);
    // The list is filled in child order and indexed by state number, so reordering the rig's
    // children changes which camera a state gets. Without a rig it stays empty and
    // GetCameraByState returns null.
    _virtualCameraList.clear();
    if (rig) {
        for (platform::VirtualCamera* camera : rig->ChildCameras()) _virtualCameraList.emplace_back(camera);
    } else {
        platform::log::Error("CameraManager: no state-driven camera rig in the scene");
    }
    _mainCamera.Reset(gameObject().scene().FindFirst<platform::CameraBrain>());
}

void CameraManager::RegisterConditions(TavloCore::AIController& machine) {
    for (CameraStateHelper state : kConditionOrder) {
        // The lambda holds its own copy of `state` but reads _currentCameraState when evaluated,
        // so one registration serves later state changes too.
        machine.SetConditionParameter(CameraStateName(state),
                                      [this, state] { return _currentCameraState == state; });
    }
}

// These texts must match the operation names stored in the machine's states. A mismatch makes
// AIController stop binding at that state.
void CameraManager::RegisterAIMethods(TavloCore::AIMethodTable& table) {
    table.Add("PreparingStateEnter", [this] { PreparingStateEnter(); });
    table.Add("StartStateEnter", [this] { StartStateEnter(); });
    table.Add("GameStateEnter", [this] { GameStateEnter(); });
    table.Add("FinishStateEnter", [this] { FinishStateEnter(); });
    table.Add("BeforeBonusStateEnter", [this] { BeforeBonusStateEnter(); });
    table.Add("BonusStateEnter", [this] { BonusStateEnter(); });
    table.Add("Special1StateEnter", [this] { Special1StateEnter(); });
    table.Add("Special2StateEnter", [this] { Special2StateEnter(); });
    table.Add("Special3StateEnter", [this] { Special3StateEnter(); });
}

// The fade length is zero, so the animator changes at once and the visible movement comes from the
// rig's blend.
void CameraManager::CrossFadeAnimatorTo(CameraStateHelper state) {
    if (platform::Animator* animator = _cameraAnimator.get())
        animator->CrossFade(CameraStateName(state), 0.0f, 0);
}

// Gives 0 when there is no rig.
float CameraManager::DefaultBlendTime() const {
    const platform::StateDrivenCamera* rig = _stateDrivenCamera.get();
    return rig ? rig->defaultBlend.seconds : 0.0f;
}

void CameraManager::ChangeEaseInOutTime(float seconds) {
    if (platform::StateDrivenCamera* rig = _stateDrivenCamera.get()) rig->defaultBlend.seconds = seconds;
}

void CameraManager::ChangeBlendType(platform::CameraBlendStyle style, float seconds) {
    if (platform::StateDrivenCamera* rig = _stateDrivenCamera.get()) {
        rig->defaultBlend = platform::CameraBlendDefinition{style, seconds};
    }
}

void CameraManager::SetAllFollowTarget(platform::Transform* target) {
    if (platform::StateDrivenCamera* rig = _stateDrivenCamera.get()) rig->SetFollow(target);
}

void CameraManager::SetAllLookAtTarget(platform::Transform* target) {
    if (platform::StateDrivenCamera* rig = _stateDrivenCamera.get()) rig->SetLookAt(target);
}

platform::VirtualCamera* CameraManager::GetCameraByState(CameraStateHelper state) const {
    const int index = static_cast<int>(state);
    // Checked before indexing because the rig may have fewer children than there are states. An
    // index in range can still give null if that camera is gone.
    if (index < 0 || static_cast<size_t>(index) >= _virtualCameraList.size()) return nullptr;
    return _virtualCameraList[index].get();
}

void CameraManager::SetAimForSingleCamera(CameraStateHelper state, platform::Transform* target) {
    platform::VirtualCamera* camera = GetCameraByState(state);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    camera->SetLookAt(target);
}

void CameraManager::SetFollowForSingleCamera(CameraStateHelper state, platform::Transform* target) {
    platform::VirtualCamera* camera = GetCameraByState(state);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    camera->SetFollow(target);
}

void CameraManager::SetBothForSingleCamera(CameraStateHelper state, platform::Transform* target) {
    platform::VirtualCamera* camera = GetCameraByState(state);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    camera->SetFollow(target);
    camera->SetLookAt(target);
}

platform::VirtualCamera* CameraManager::FindCamera(int index) const {
    // Unlike GetCameraByState, a bad index throws here instead of giving null.
    if (index < 0 || static_cast<size_t>(index) >= _virtualCameraList.size()) {
        throw std::out_of_range(
            "Camera list doesn't contain an item with this index: " + std::to_string(index) + " !");
    }
    return _virtualCameraList[index].get();
}

platform::VirtualCamera* CameraManager::FindCamera(std::string_view name) const {
    for (const auto& camera : _virtualCameraList) {
        // Entries whose camera is gone are skipped; the first match wins when names repeat.
        if (camera && camera->gameObject().name() == name) return camera.get();
    }
    throw std::out_of_range("Camera list doesn't contain an item with this name: " + std::string(name) +
                            " !");
}

void CameraManager::ChangeCameraStateWithAutoRatio(CameraStateHelper state) {
    // Must come first, since SetCameraPosition picks both the camera and its placements from the
    // recorded state.
    ChangeCameraState(state);
    SetCameraPosition();
}

void CameraManager::SetCameraStateWithAutoFOV(CameraStateHelper state, platform::Transform* target) {
    // The state is recorded even if it has no camera; only the lens and follow changes are then
    // skipped.
    ChangeCameraState(state);
    platform::VirtualCamera* camera = GetCameraByState(state);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    // With a perspective or missing main camera the lens is left alone.
    if (const platform::CameraBrain* main = _mainCamera.get(); main && main->orthographic) {
        camera->lens.orthographicSize = static_cast<float>(CalculateOrthographicSize());
    }
    // A null target keeps whatever the camera follows now, rather than clearing it.
    if (target) camera->SetFollow(target);
}

void CameraManager::WarpCamera(platform::Transform& target, CameraStateHelper state) {
    // The zero blend time stays in force afterwards, also when no camera is found; a caller
    // wanting smooth blends again has to set it.
    ChangeEaseInOutTime(0.0f);
    // Looked up before the state changes, so both placements below act on the camera of the old
    // state, not on that of `state`.
    platform::VirtualCamera* camera = GetCameraByState(_currentCameraState);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    auto placeAndNotify = [&] {
        // For a target at (2, 0, 10) the camera lands at (2, 0, 5).
        camera->transform().SetPosition(target.position() + glm::vec3(0.0f, 0.0f, -kWarpDistanceBehind));
        camera->OnTargetObjectWarped(target, target.position() - camera->transform().position());
    };
    placeAndNotify();
    ChangeCameraState(state);
    placeAndNotify();
}

void CameraManager::SetCameraPosition() {
    platform::VirtualCamera* camera = GetCameraByState(_currentCameraState);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    // Uses find, because operator[] would add default placements for an unauthored state and move
    // its camera to the origin.
    auto values = aspectRatioValuesMap.find(_currentCameraState);
    if (values == aspectRatioValuesMap.end()) {
        platform::log::Error(std::string("CameraManager: no aspect placements authored for camera state ") +
                             CameraStateName(_currentCameraState));
        return;
    }
    const platform::CameraBrain* main = _mainCamera.get();
    if (!main) {
        platform::log::Error("CameraManager: no main camera to take the aspect from");
        return;
    }
    // The aspect is read at the time of the call, so a later change of screen shape needs another
    // call.
    camera->transform().SetPosition(NearestAspectData(values->second, main->aspect()).Position());
}

int CameraManager::CalculateOrthographicSize() {
    // Overwrites the member before it is used below, so an authored factor has no effect on a
    // tablet.
    if (IsTabletModel(deviceModel)) orthographicZoomFactor = kTabletOrthographicZoomFactor;
    const platform::CameraBrain* main = _mainCamera.get();
    // Without a main camera the default portrait view of the window stands in.
    const int width = main ? main->outputWidth() : 540;
    const int height = main ? main->outputHeight() : 960;
    // The result is a whole number, so SetCameraStateWithAutoFOV sets the lens size in whole units
    // only.
    return OrthographicSizeFor(baseOrthographicSizeValue, orthographicZoomFactor, width, height);
}

// Right after a state change this shakes the newly recorded state's camera, even if the rig has
// not switched to it yet.
void CameraManager::ShakeCamera(float amplitude, float frequency, float seconds) {
    platform::VirtualCamera* camera = GetCameraByState(_currentCameraState);
    if (!camera) {
        platform::log::Warning(kCameraNotFound);
        return;
    }
    camera->Shake(amplitude, frequency, seconds);
}

}  // namespace Game
