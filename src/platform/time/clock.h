#pragma once
// Clock: the frame clock of one runtime. All gameplay reads time through `Time` (time.h),
// which answers from the current clock.
//   scaled time    = sum of frame times x time scale (stops while paused, timeScale 0)
//   unscaled time  = sum of raw frame times (play-time accounting, pause-proof delays)
// Frame times are clamped to maxDeltaTime so a stall does not explode the simulation.
// Inside a fixed step, deltaTime() answers the fixed step length.

#include <cstdint>

namespace platform {

class Clock {
public:
    // Starts a new frame of `rawSeconds` wall (or simulated) time.
    void BeginFrame(double rawSeconds);
    // Fixed steps: the runtime asks how many steps are due this frame and runs them.
    int TakeDueFixedSteps(int maxSteps);
    void EnterFixedStep() { _inFixedStep = true; }
    void LeaveFixedStep() { _inFixedStep = false; }

    float deltaTime() const { return _inFixedStep ? fixedDeltaTime() : static_cast<float>(_deltaTime); }
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    float fixedDeltaTime() const { return static_cast<float>(_fixedDeltaTime); }
    void SetFixedDeltaTime(double seconds) { _fixedDeltaTime = seconds; }
    double maxDeltaTime() const { return _maxDeltaTime; }
    void SetMaxDeltaTime(double seconds) { _maxDeltaTime = seconds; }
    int64_t frameCount() const { return _frameCount; }
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    static Clock* Current();
    static void SetCurrent(Clock* clock);

private:
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedDeltaTime = 1.0 / 60.0;
    double _maxDeltaTime = 1.0 / 3.0;
    double _fixedAccumulator = 0.0;
    float _timeScale = 1.0f;
    int64_t _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

}  // namespace platform
