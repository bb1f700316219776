/*
 * Advances scaled and unscaled time once per frame and pays out fixed steps from the scaled time
 * saved up. BeginFrame must run before TakeDueFixedSteps for the frame to count.
 */
#include "platform/time/clock.h"

#include <algorithm>

namespace platform {
namespace {
Clock* g_current = nullptr;
}

Clock* Clock::Current() {
    static Clock fallback;
    return g_current ? g_current : &fallback;
}

void Clock::SetCurrent(Clock* clock) { g_current = clock; }

void Clock::BeginFrame(double rawSeconds) {
    const double raw = std::clamp(rawSeconds, 0.0, _maxDeltaTime);
    _unscaledDeltaTime = raw;
    _deltaTime = raw * _timeScale;
    _unscaledTime += raw;
    _time += _deltaTime;
    _fixedAccumulator += _deltaTime;
    ++_frameCount;
}

int Clock::TakeDueFixedSteps(int maxSteps) {
    // A small epsilon keeps a 1/60 s frame from missing its 1/60 s step to rounding.
    const double epsilon = 1e-9;
    int steps = 0;
    while (_fixedAccumulator + epsilon >= _fixedDeltaTime && steps < maxSteps) {
        _fixedAccumulator -= _fixedDeltaTime;
        ++steps;
    }
    // Drops a backlog the step limit left behind: at 1/60 s steps, a 1/3 s frame with maxSteps 5
    // runs 5 and discards the remaining 0.25 s.
    if (steps == maxSteps && _fixedAccumulator > _fixedDeltaTime) _fixedAccumulator = 0.0;
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
    return steps;
}

}  // namespace platform
