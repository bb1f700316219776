/*
 * Picks the virtual camera to show, feeds it to the blender and copies the blended pose onto this
 * object. Registration with the current CameraSystem on enable is what gets UpdateOutput called.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>

#include "platform/camera/camera_system.h"
#include "platform/camera/virtual_camera_base.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace platform {

void CameraBrain::SetOutputSize(int widthPixels, int heightPixels) {
    _widthPixels = std::max(1, widthPixels);
    _heightPixels = std::max(1, heightPixels);
}

void CameraBrain::UpdateOutput(const std::vector<VirtualCameraBase*>& cameras) {
    const float deltaSeconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    VirtualCameraBase* chosen = nullptr;
    for (VirtualCameraBase* camera : cameras) {
        // A camera with a parent camera is left to that parent, so it neither competes here nor is
        // updated by this loop.
        if (!camera->isActiveAndEnabled() || camera->parentCamera()) continue;
        camera->UpdateCameraState(deltaSeconds);
        // The list is in enabling order, so >= lets the later of two equal priorities win.
        if (!chosen || camera->priority >= chosen->priority) chosen = camera;
    }
    if (chosen) _blender.Activate(chosen, defaultBlend);
    _blender.Update(deltaSeconds);
    // Until a camera has been live the transform keeps its own pose.
    if (!_blender.hasOutput()) return;
    const CameraPose& pose = _blender.output();
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (_lensListener) _lensListener(pose.lens);
}

void CameraBrain::OnEnable() {
    if (CameraSystem* system = CameraSystem::Current()) {
        system->Add(*this);
    } else {
        log::Warning("CameraBrain on \"" + gameObject().name() +
                     "\": the runtime has no CameraSystem; the camera will not move");
    }
}

void CameraBrain::OnDisable() {
    if (_system) _system->Remove(*this);
}

}  // namespace platform
