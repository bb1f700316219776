/*
 * Looks up the current clock on every call, so a newly installed clock answers at once.
 */
#pragma once
// Time: read-only view of the current runtime's clock for game code.

#include "platform/time/clock.h"

namespace platform {

struct Time {
    static float deltaTime() { return Clock::Current()->deltaTime(); }
    static float unscaledDeltaTime() { return Clock::Current()->unscaledDeltaTime(); }
    static float fixedDeltaTime() { return Clock::Current()->fixedDeltaTime(); }
    static double time() { return Clock::Current()->time(); }
    static double unscaledTime() { return Clock::Current()->unscaledTime(); }
    static float timeScale() { return Clock::Current()->timeScale(); }
    // Changes the shared clock for all readers. The current frame's deltaTime is already computed,
    // so the new scale counts from the next BeginFrame; negative values become 0.
    static void SetTimeScale(float scale) { Clock::Current()->SetTimeScale(scale); }
    static int64_t frameCount() { return Clock::Current()->frameCount(); }
};

}  // namespace platform
