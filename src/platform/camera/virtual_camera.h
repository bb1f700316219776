#pragma once
// VirtualCamera: one camera placement. Each frame (CameraSystem):
//   position  with a follow target: the target's position, damped, plus followOffset
//             (world axes, the target's axes, or the target's heading only); without one:
//             this object's own position (placed by whoever owns it).
//   rotation  with a look-at target: looking at the target's position plus lookAtOffset
//             (in lookAtOffsetSpace, like the follow offset), damped; without one: this
//             object's own rotation.
//   noise     steady noise plus a running shake, added along the camera's own axes to the
//             pose it reports; the object itself is not shaken.
// The camera writes the followed position and the aimed rotation onto its own transform.
//
// Damping: a time constant in seconds. The tracked point closes the gap to the target
// by 1 - e^(-dt / damping) each frame: after one damping time about 37% of a sudden jump
// is left, after three about 5%. 0 means rigid. A new target (or ResetDamping) is taken
// up at once, without damping.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera_base.h"

namespace platform {

enum class FollowOffsetSpace : uint8_t {
    World,          // followOffset in world axes
    Target,         // turned by the target's rotation
    TargetHeading,  // turned by the target's heading (yaw) only: no pitching or rolling
};

class VirtualCamera : public VirtualCameraBase {
public:
    Lens lens;
    glm::vec3 followOffset{0.0f, 4.0f, -8.0f};
    FollowOffsetSpace followOffsetSpace = FollowOffsetSpace::World;
    float followDampingSeconds = 0.2f;
    glm::vec3 lookAtOffset{0.0f};  // world units added to the look-at target's position
    FollowOffsetSpace lookAtOffsetSpace = FollowOffsetSpace::World;
    float lookAtDampingSeconds = 0.1f;
    glm::vec3 worldUp{0.0f, 1.0f, 0.0f};
    CameraNoise noise;  // steady noise; amplitude 0 for none

    // Shakes for `seconds` (scaled like the camera's updates): a noise of `amplitude`
    // world units at `frequency` cycles per second that fades out linearly. A new shake
    // replaces a running one. Non-positive amplitude or time stops the shake.
    void Shake(float amplitude, float frequency, float seconds);
    bool isShaking() const { return _shakeSeconds > 0.0f; }
    // The noise and shake offset of the last update, in the camera's own axes.
    const glm::vec3& noiseOffset() const { return _noiseOffset; }

    // The next update takes the targets up at once.
    void ResetDamping();

    void OnTargetObjectWarped(Transform& target, const glm::vec3& positionDelta) override;

protected:
    void ComputeState(float deltaSeconds) override;

private:
    glm::quat OffsetRotation(const Transform& target, FollowOffsetSpace space) const;

    glm::vec3 _trackedFollowPoint{0.0f};
    glm::vec3 _trackedLookAtPoint{0.0f};
    int32_t _trackedFollowId = 0;  // instance id of the object the tracked point belongs to
    int32_t _trackedLookAtId = 0;
    float _noiseSeconds = 0.0f;
    CameraNoise _shake;
    float _shakeSeconds = 0.0f;  // left
    float _shakeDuration = 0.0f;
    float _shakeElapsed = 0.0f;
    glm::vec3 _noiseOffset{0.0f};
};

}  // namespace platform
