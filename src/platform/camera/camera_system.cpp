/*
 * Keeps the lists of enabled cameras and brains and runs the brains once per late frame. Systems
 * form a chain through _previous, with the newest as the current one.
 */
#include "platform/camera/camera_system.h"

#include <algorithm>

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera_base.h"

namespace platform {
namespace {
CameraSystem* g_current = nullptr;
}

CameraSystem::CameraSystem() : _previous(g_current) {
    g_current = this;
}

CameraSystem::~CameraSystem() {
    // Cameras and brains may outlive the system; with the back pointer cleared, their OnDisable
    // skips Remove instead of calling into a destroyed object.
    for (VirtualCameraBase* camera : _cameras) camera->_system = nullptr;
    for (CameraBrain* brain : _brains) brain->_system = nullptr;
    if (g_current == this) g_current = _previous;
}

CameraSystem* CameraSystem::Current() {
    return g_current;
}

void CameraSystem::OnLateFrame() {
    // By index: a lens listener may enable or disable brains while this runs.
    for (size_t i = 0; i < _brains.size(); ++i) _brains[i]->UpdateOutput(_cameras);
}

void CameraSystem::Add(VirtualCameraBase& camera) {
    // Leaving the old list first keeps a camera from being listed twice; adding it again moves it
    // to the end.
    if (camera._system) camera._system->Remove(camera);
    _cameras.push_back(&camera);
    camera._system = this;
}

void CameraSystem::Remove(VirtualCameraBase& camera) {
    std::erase(_cameras, &camera);
    camera._system = nullptr;
}

void CameraSystem::Add(CameraBrain& brain) {
    if (brain._system) brain._system->Remove(brain);
    _brains.push_back(&brain);
    brain._system = this;
}

void CameraSystem::Remove(CameraBrain& brain) {
    std::erase(_brains, &brain);
    brain._system = nullptr;
}

}  // namespace platform
