#include "platform/camera/camera_blender.h"

#include "platform/camera/virtual_camera_base.h"

namespace platform {
namespace {
// Blend times are sums of frame times: treat a remainder below this as done.
constexpr float kBlendEndToleranceSeconds = 1e-4f;
}  // namespace

void CameraBlender::Activate(VirtualCameraBase* camera, const CameraBlendDefinition& blend) {
    if (!camera || camera == _live.get()) return;
    if (!_hasOutput || blend.IsCut()) {
        _live.Reset(camera);
        _outgoing.Reset();
        _blending = false;
        return;
    }
    if (_blending || !_live) {
        _snapshot = _output;
        _outgoingIsSnapshot = true;
        _outgoing.Reset();
    } else {
        _outgoing = _live;
        _outgoingIsSnapshot = false;
    }
    _live.Reset(camera);
    _blend = blend;
    _elapsedSeconds = 0.0f;
    _blending = true;
}

void CameraBlender::Update(float deltaSeconds) {
    VirtualCameraBase* live = _live.get();
    if (!live) return;  // the live camera is gone: keep showing the last output
    if (!_blending) {
        _output = live->state();
        _hasOutput = true;
        return;
    }
    if (!_outgoingIsSnapshot && !_outgoing) {
        _snapshot = _output;  // the outgoing camera was destroyed: hold where it was
        _outgoingIsSnapshot = true;
    }
    _elapsedSeconds += deltaSeconds;
    const CameraPose& from = _outgoingIsSnapshot ? _snapshot : _outgoing->state();
    _output = BlendPoses(from, live->state(), _blend.WeightAt(_elapsedSeconds));
    _hasOutput = true;
    if (_elapsedSeconds >= _blend.seconds - kBlendEndToleranceSeconds) {
        _blending = false;
        _outgoing.Reset();
        _output = live->state();
    }
}

}  // namespace platform
