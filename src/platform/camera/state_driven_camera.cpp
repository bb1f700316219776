/*
 * Chooses a child camera from the animator's state or the selected index and reports the blended
 * result as this rig's own state. Each update rebuilds the child list, settles which child is
 * wanted, activates it if it is not yet live, updates the children that show, and only then
 * advances the blender.
 */
#include "platform/camera/state_driven_camera.h"

#include "platform/scene/game_object.h"

namespace platform {

void StateDrivenCamera::MapState(std::string stateName, int childIndex) {
    for (auto& instruction : _instructions) {
        // Replacing in place keeps one entry per state name.
        if (instruction.stateName == stateName) {
            instruction.childIndex = childIndex;
            return;
        }
    }
    _instructions.push_back(Instruction{std::move(stateName), childIndex});
}

void StateDrivenCamera::MapStatesToChildren(const std::vector<std::string>& stateNames) {
    for (size_t i = 0; i < stateNames.size(); ++i) MapState(stateNames[i], static_cast<int>(i));
}

const std::vector<VirtualCamera*>& StateDrivenCamera::ChildCameras() {
    _children.clear();  // keeps its storage: no allocation in steady frames
    for (Transform* child : transform().children()) {
        // Children without a VirtualCamera are skipped, so indices count cameras: if only the
        // second and third children have one, the second is index 0.
        if (auto* camera = child->gameObject().GetComponent<VirtualCamera>()) _children.push_back(camera);
    }
    return _children;
}

VirtualCamera* StateDrivenCamera::liveChild() const {
    // The downcast holds because ComputeState passes only VirtualCamera children to the blender.
    return static_cast<VirtualCamera*>(_blender.liveCamera());
}

void StateDrivenCamera::OnTargetObjectWarped(Transform& target, const glm::vec3& positionDelta) {
    for (VirtualCamera* child : ChildCameras()) child->OnTargetObjectWarped(target, positionDelta);
}

bool StateDrivenCamera::Usable(const VirtualCamera* camera) {
    return camera && camera->isActiveAndEnabled();
}

int StateDrivenCamera::WantedChildIndex() const {
    const Animator* animator = _animatedTarget.get();
    if (!animator) return _selectedChild;
    const std::string& state = animator->currentStateName();
    for (const auto& instruction : _instructions) {
        if (instruction.stateName == state) return instruction.childIndex;
    }
    // No index matches -1, so ComputeState leaves the live child in place.
    return -1;
}

void StateDrivenCamera::ComputeState(float deltaSeconds) {
    ChildCameras();
    VirtualCamera* next = nullptr;
    CameraBlendDefinition blend = defaultBlend;
    const int wanted = WantedChildIndex();
    if (wanted >= 0 && static_cast<size_t>(wanted) < _children.size() && Usable(_children[wanted])) {
        next = _children[wanted];
    } else if (!_blender.liveCamera()) {
        // With nothing live and no usable wanted child, the first usable one is cut to, so the rig
        // has something to show.
        for (VirtualCamera* child : _children) {
            if (Usable(child)) {
                next = child;
                blend = CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f};
                break;
            }
        }
    }
    if (next && next != _blender.liveCamera()) {
        // A standby camera's state is from when it was last live: start it on its targets.
        if (next != _blender.outgoingCamera()) next->ResetDamping();
        // The incoming child needs a fresh state before the blender reads it.
        next->UpdateCameraState(deltaSeconds);
        _blender.Activate(next, blend);
    }
    // Read after Activate, so a child that has just become outgoing is updated too. The new live
    // child's second call returns early when a clock supplies the frame number.
    for (VirtualCameraBase* camera : {_blender.liveCamera(), _blender.outgoingCamera()}) {
        if (camera && camera->isActiveAndEnabled()) camera->UpdateCameraState(deltaSeconds);
    }
    _blender.Update(deltaSeconds);

    if (_blender.hasOutput()) {
        _state = _blender.output();
    } else {
        _state.position = transform().position();
        _state.rotation = transform().rotation();
    }
}

}  // namespace platform
