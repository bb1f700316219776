#pragma once
// VirtualCameraBase: something the real camera can be made to show: a single virtual
// camera (virtual_camera.h) or a rig that blends between child cameras
// (state_driven_camera.h). The CameraBrain on the real camera picks among the top-level
// ones (those that are not a rig's child) by priority.
//
// Targets: a camera's follow and look-at targets are its own, or, when it has none, those
// of the rig it is a child of. Targets are held weakly: a destroyed target reads as none.
//
// Update: UpdateCameraState brings state() up to the current frame; later calls in the same
// frame do nothing, so a camera shared by two brains moves once. While enabled, a camera is
// known to the runtime's CameraSystem.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/camera/camera_pose.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace platform {

class CameraSystem;

class VirtualCameraBase : public Component {
public:
    // Higher wins when the brain chooses among top-level cameras.
    int priority = 10;

    void SetFollow(Transform* target) { _follow.Reset(target ? &target->gameObject() : nullptr); }
    void SetLookAt(Transform* target) { _lookAt.Reset(target ? &target->gameObject() : nullptr); }
    Transform* ownFollow() const { return _follow ? &_follow->transform() : nullptr; }
    Transform* ownLookAt() const { return _lookAt ? &_lookAt->transform() : nullptr; }
    Transform* follow() const;
    Transform* lookAt() const;

    // The rig this camera is a child camera of (a camera on the parent object), or null.
    VirtualCameraBase* parentCamera() const;

    void UpdateCameraState(float deltaSeconds);
    const CameraPose& state() const { return _state; }

    // `target` jumped by `positionDelta` (world units) without moving in between: cameras
    // that track it move along instead of damping across the jump.
    virtual void OnTargetObjectWarped(Transform& target, const glm::vec3& positionDelta) {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Computes _state for this frame; `deltaSeconds` is the time since the last frame.
    virtual void ComputeState(float deltaSeconds) = 0;
    CameraPose _state;

private:
    friend class CameraSystem;
    Ref<GameObject> _follow;
    Ref<GameObject> _lookAt;
    int64_t _updatedFrame = -1;
    CameraSystem* _system = nullptr;
    // parentCamera()'s last answer, kept while the parent and every object's components stay
    // (the camera brain asks every camera every frame).
    mutable const Transform* _parentSeen = nullptr;
    mutable uint64_t _parentSeenAtChange = ~uint64_t{0};
    mutable VirtualCameraBase* _parentCamera = nullptr;
};

}  // namespace platform
