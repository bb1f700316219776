#pragma once
// StateDrivenCamera: a rig with one child VirtualCamera per state, blending between them.
// The child cameras are the VirtualCamera components on this object's direct children, in
// child order. Which one is live:
//   - with an animated target (an Animator): the child mapped to the animator's current
//     state name (MapState / MapStatesToChildren); a state mapped to nothing keeps the live
//     child;
//   - without one: the child chosen by SelectChild (child 0 until then).
// A switch blends with defaultBlend from what the rig showed. The first live child is taken
// at once. Children that are inactive or disabled are not updated and never go live.
// Only the live child and the one a running blend leaves are updated; a standby child rests
// where it was and takes its targets up at once (no damping) when it goes live.
// Children without targets of their own use the rig's (SetFollow / SetLookAt here).

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/camera/camera_blender.h"
#include "platform/camera/virtual_camera.h"

namespace platform {

class StateDrivenCamera : public VirtualCameraBase {
public:
    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 2.0f};

    void SetAnimatedTarget(Animator* animator) { _animatedTarget.Reset(animator); }
    Animator* animatedTarget() const { return _animatedTarget.get(); }
    // The animator state `stateName` shows child `childIndex` (a later mapping of the same
    // state replaces the earlier one).
    void MapState(std::string stateName, int childIndex);
    // State names[i] shows child i.
    void MapStatesToChildren(const std::vector<std::string>& stateNames);
    void SelectChild(int childIndex) { _selectedChild = childIndex; }

    // The child cameras as the hierarchy holds them now.
    const std::vector<VirtualCamera*>& ChildCameras();
    VirtualCamera* liveChild() const;
    bool isBlending() const { return _blender.isBlending(); }
    float blendWeight() const { return _blender.weight(); }

    // Passed on to every child camera.
    void OnTargetObjectWarped(Transform& target, const glm::vec3& positionDelta) override;

protected:
    void ComputeState(float deltaSeconds) override;

private:
    struct Instruction {
        std::string stateName;
        int childIndex;
    };
    int WantedChildIndex() const;
    static bool Usable(const VirtualCamera* camera);

    Ref<Animator> _animatedTarget;
    std::vector<Instruction> _instructions;
    int _selectedChild = 0;
    std::vector<VirtualCamera*> _children;
    CameraBlender _blender;
};

}  // namespace platform
