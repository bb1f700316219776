#pragma once
// CameraBlender: the live camera of a rig (a state-driven parent or the brain) and the
// blend into it. Activate starts a blend from what the rig shows now:
//   - the outgoing camera keeps moving during the blend (its state is read every frame);
//   - a blend that interrupts another starts from the frozen pose of that moment;
//   - the first camera ever, a cut style or a zero time: the new camera at once.
// The cameras' states must be up to date for the frame before Update composes the output.
// The frame a blend starts in counts towards its time.

#include "platform/camera/camera_blend.h"
#include "platform/camera/camera_pose.h"
#include "platform/core/ref.h"

namespace platform {

class VirtualCameraBase;

class CameraBlender {
public:
    // Does nothing when `camera` is already live.
    void Activate(VirtualCameraBase* camera, const CameraBlendDefinition& blend);
    void Update(float deltaSeconds);

    bool hasOutput() const { return _hasOutput; }
    const CameraPose& output() const { return _output; }
    VirtualCameraBase* liveCamera() const { return _live.get(); }
    // The camera a running blend leaves, while its moving state is part of the output.
    VirtualCameraBase* outgoingCamera() const {
        return _blending && !_outgoingIsSnapshot ? _outgoing.get() : nullptr;
    }
    bool isBlending() const { return _blending; }
    // Weight of the live camera in the running blend (1 when none runs).
    float weight() const { return _blending ? _blend.WeightAt(_elapsedSeconds) : 1.0f; }

private:
    Ref<VirtualCameraBase> _live;
    Ref<VirtualCameraBase> _outgoing;
    bool _outgoingIsSnapshot = false;
    CameraPose _snapshot;
    CameraBlendDefinition _blend;
    float _elapsedSeconds = 0.0f;
    bool _blending = false;
    CameraPose _output;
    bool _hasOutput = false;
};

}  // namespace platform
