#pragma once
// The program's frame loop: headless (fixed 1/60 s frames, as fast as the CPU allows) or
// windowed (wall-clock frames, events pumped, frame presented, capped at the target frame
// rate where vsync is not available).

#include <cstdint>
#include <string>

namespace platform {
class Runtime;
class Window;
class RenderSystem;
}  // namespace platform

namespace bouncefold_app {

struct LoopLimits {
    int64_t maxFrames = -1;  // < 0: until quit
    std::string screenshot;  // written after the last frame when set
};

struct LoopResult {
    int64_t frames = 0;
    int exitCode = 0;
    std::string error;  // non-empty: print it and exit with exitCode
};

LoopResult RunHeadless(platform::Runtime& runtime, const LoopLimits& limits);
LoopResult RunWindowed(platform::Runtime& runtime, platform::Window& window, platform::RenderSystem& renderer,
                       const LoopLimits& limits);

}  // namespace bouncefold_app
