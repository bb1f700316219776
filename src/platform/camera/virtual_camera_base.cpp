/*
 * Resolves a camera's targets through its parent rigs, limits its update to one per clock frame,
 * and ties its registration to being enabled. The frame number and the cached parent are the state
 * kept between calls.
 */
#include "platform/camera/virtual_camera_base.h"

#include "platform/camera/camera_system.h"
#include "platform/time/clock.h"

namespace platform {

Transform* VirtualCameraBase::follow() const {
    if (Transform* own = ownFollow()) return own;
    // The parent resolves its own target the same way, so nested rigs are searched upwards.
    const VirtualCameraBase* parent = parentCamera();
    return parent ? parent->follow() : nullptr;
}

Transform* VirtualCameraBase::lookAt() const {
    if (Transform* own = ownLookAt()) return own;
    const VirtualCameraBase* parent = parentCamera();
    return parent ? parent->lookAt() : nullptr;
}

VirtualCameraBase* VirtualCameraBase::parentCamera() const {
    Transform* parent = transform().parent();
    // The count covers every object, so a component change anywhere renews the cached answer, even
    // a null one.
    const uint64_t changes = GameObject::ComponentChangeCount();
    if (parent != _parentSeen || changes != _parentSeenAtChange) {
        _parentSeen = parent;
        _parentSeenAtChange = changes;
        _parentCamera = parent ? parent->gameObject().GetComponent<VirtualCameraBase>() : nullptr;
    }
    return _parentCamera;
}

void VirtualCameraBase::UpdateCameraState(float deltaSeconds) {
    const Clock* clock = Clock::Current();
    // Without a clock the frame is -1 and each call computes.
    const int64_t frame = clock ? clock->frameCount() : -1;
    if (frame >= 0 && frame == _updatedFrame) return;
    _updatedFrame = frame;
    ComputeState(deltaSeconds);
}

void VirtualCameraBase::OnEnable() {
    _state.position = transform().position();
    _state.rotation = transform().rotation();
    if (CameraSystem* system = CameraSystem::Current()) system->Add(*this);
}

void VirtualCameraBase::OnDisable() {
    if (_system) _system->Remove(*this);
}

}  // namespace platform
