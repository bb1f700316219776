#pragma once
// The program's frame loop: headless (fixed 1/60 s frames, as fast as the CPU allows) or
// windowed (wall-clock frames, events pumped, frame presented, capped at the target frame
// rate where vsync is not available). FrameLoop steps it one frame at a time, for the
// desktop's loop and for the browser's animation frames alike (GameRun).

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {
class Runtime;
class Window;
class RenderSystem;
}  // namespace platform

namespace bouncefold_app {

// Sees every frame right before it is stepped (after the window's events were pumped) and
// answers the time step to use: a recording notes it, a replay hands back the recorded one.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // `frame` counts from 0; `seconds` is the step the loop measured.
    virtual double BeforeFrame(int64_t frame, double seconds) = 0;
};

struct LoopLimits {
    int64_t maxFrames = -1;  // < 0: until quit
    std::string screenshot;  // written after the last frame when set
    FrameObserver* observer = nullptr;  // not owned; may be null
    // Headless only: stop once `maxFramesPerLevel` frames went by without a level ending
    // (a level that never ends); `levelsEnded` counts the levels ended so far (not owned).
    int64_t maxFramesPerLevel = -1;  // < 0: no such bound
    const int* levelsEnded = nullptr;
    // Windowed: sleep to the target frame rate when vsync is off. Off where the caller paces
    // the frames itself (the browser).
    bool paceToTargetRate = true;
};

struct LoopResult {
    int64_t frames = 0;
    int exitCode = 0;
    std::string error;  // non-empty: print it and exit with exitCode
};

class FrameLoop {
public:
    // `window` and `renderer` both null: headless. Not owned; they outlive the loop.
    FrameLoop(platform::Runtime& runtime, platform::Window* window, platform::RenderSystem* renderer,
              const LoopLimits& limits);
    // Steps one frame; false, with nothing stepped, once the run is over.
    bool Step();
    // After the last Step: the outcome, the screenshot written when one was asked for.
    LoopResult Finish();

private:
    bool StepHeadless();
    bool StepWindowed();

    platform::Runtime& _runtime;
    platform::Window* _window;
    platform::RenderSystem* _renderer;
    LoopLimits _limits;
    int64_t _frames = 0;
    int _levelsEnded = 0;
    int64_t _levelFrom = 0;  // the frame the level now played began (after the last one ended)
    std::chrono::steady_clock::time_point _last;
    bool _over = false;
};

}  // namespace bouncefold_app
