#pragma once
// System: an engine module that takes part in the frame loop (physics, tweens, input,
// rendering, audio, services). Each hook is called once per frame at its point in the
// order documented in runtime.h; OnFixedStep once per fixed physics step.

namespace platform {

class System {
public:
    virtual ~System() = default;
    virtual void OnFrameBegin() {}               // before anything else: poll input, pump network
    virtual void OnFixedStep(float seconds) {}   // after the components' FixedUpdate
    virtual void OnAfterUpdate() {}              // after Update and the routines: tweens
    virtual void OnLateFrame() {}                // after LateUpdate: camera rig, audio
    virtual void OnRender() {}                   // draw (windowed runs only)
    virtual void OnFrameEnd() {}                 // after destruction and scene loads
};

}  // namespace platform
