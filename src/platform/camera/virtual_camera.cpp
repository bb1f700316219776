/*
 * Turns a camera's targets, offsets and noise into the pose it reports for a frame. ComputeState
 * settles the position first because the aim is measured from it, then the rotation, then adds
 * noise along the rotated axes. The tracked points and the ids beside them carry the damping from
 * frame to frame; Shake, ResetDamping and OnTargetObjectWarped change what the next ComputeState
 * starts from.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/scene/game_object.h"

namespace platform {
namespace {
// Shake times are sums of frame times: treat a remainder below this as over.
constexpr float kShakeEndToleranceSeconds = 1e-4f;

// For a resting goal the result doesn't depend on the frame rate: with damping 0.2, one step of
// 0.1 s leaves e^-0.5, about 61% of the gap, and two steps of 0.05 s leave the same.
float DampFraction(float deltaSeconds, float dampingSeconds) {
    if (dampingSeconds <= 0.0f) return 1.0f;
    if (deltaSeconds <= 0.0f) return 0.0f;
    return 1.0f - std::exp(-deltaSeconds / dampingSeconds);
}

// Moves `tracked` towards `goal`; a different target object than last frame is taken at once.
void Track(glm::vec3& tracked, int32_t& trackedId, const Transform& target, const glm::vec3& goal,
           float deltaSeconds, float dampingSeconds) {
    const int32_t id = target.gameObject().GetInstanceID();
    // Ids are handed out from 1, so the 0 stored by ResetDamping or by a frame without a target
    // forces the jump.
    if (id != trackedId) {
        tracked = goal;
        trackedId = id;
        return;
    }
    tracked += (goal - tracked) * DampFraction(deltaSeconds, dampingSeconds);
}

}  // namespace

void VirtualCamera::Shake(float amplitude, float frequency, float seconds) {
    if (amplitude <= 0.0f || seconds <= 0.0f) {
        _shakeSeconds = 0.0f;
        return;
    }
    _shake = CameraNoise{amplitude, frequency};
    _shakeSeconds = seconds;
    _shakeDuration = seconds;
    _shakeElapsed = 0.0f;
}

void VirtualCamera::ResetDamping() {
    _trackedFollowId = 0;
    _trackedLookAtId = 0;
}

void VirtualCamera::OnTargetObjectWarped(Transform& target, const glm::vec3& positionDelta) {
    // Shifting the tracked point by the same delta keeps the damping lag as it was.
    if (follow() == &target) {
        _trackedFollowPoint += positionDelta;
        transform().SetPosition(transform().position() + positionDelta);
    }
    if (lookAt() == &target) _trackedLookAtPoint += positionDelta;
}

glm::quat VirtualCamera::OffsetRotation(const Transform& target, FollowOffsetSpace space) const {
    switch (space) {
        case FollowOffsetSpace::World:
            return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        case FollowOffsetSpace::Target:
            return target.rotation();
        case FollowOffsetSpace::TargetHeading: {
            glm::vec3 forward = target.forward();
            // Dropping the part along worldUp (unit length) leaves the heading; a target facing
            // straight up or down has none, hence the identity below.
            forward -= worldUp * glm::dot(forward, worldUp);
            if (glm::dot(forward, forward) < 1e-10f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            return LookRotation(glm::normalize(forward), worldUp);
        }
    }
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void VirtualCamera::ComputeState(float deltaSeconds) {
    Transform& self = transform();
    glm::vec3 position = self.position();
    if (Transform* target = follow()) {
        Track(_trackedFollowPoint, _trackedFollowId, *target, target->position(), deltaSeconds,
              followDampingSeconds);
        // Only the followed point is damped; the offset turns with the target at once.
        position = _trackedFollowPoint + OffsetRotation(*target, followOffsetSpace) * followOffset;
        self.SetPosition(position);
    } else {
        _trackedFollowId = 0;
    }

    glm::quat rotation = self.rotation();
    if (Transform* target = lookAt()) {
        const glm::vec3 aim = target->position() + OffsetRotation(*target, lookAtOffsetSpace) * lookAtOffset;
        Track(_trackedLookAtPoint, _trackedLookAtId, *target, aim, deltaSeconds, lookAtDampingSeconds);
        const glm::vec3 toAim = _trackedLookAtPoint - position;
        if (glm::dot(toAim, toAim) > 1e-10f) {
            rotation = LookRotation(glm::normalize(toAim), worldUp);
            self.SetRotation(rotation);
        }
    } else {
        _trackedLookAtId = 0;
    }

    _noiseSeconds += deltaSeconds;
    _noiseOffset = NoiseOffset(_noiseSeconds, noise);
    if (_shakeSeconds > 0.0f) {
        _shakeElapsed += deltaSeconds;
        _shakeSeconds = _shakeDuration - _shakeElapsed;
        if (_shakeSeconds <= kShakeEndToleranceSeconds) _shakeSeconds = 0.0f;
        if (_shakeSeconds > 0.0f) {
            // Two seconds of shake, 0.5 s in: 1.5 / 2 gives 75% amplitude.
            const float envelope = _shakeSeconds / _shakeDuration;
            _noiseOffset +=
                NoiseOffset(_shakeElapsed, CameraNoise{_shake.amplitude * envelope, _shake.frequency});
        }
    }

    // Noise stays out of the transform: without a follow target the next frame reads that position
    // back, and offsets would pile up.
    _state.position = position + rotation * _noiseOffset;
    _state.rotation = rotation;
    _state.lens = lens;
}

}  // namespace platform
