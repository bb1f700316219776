#include "frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/render/render_system.h"
#include "platform/runtime/application.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window.h"

namespace bouncefold_app {
namespace {

bool ShouldStop(platform::Runtime& runtime, const LoopLimits& limits, int64_t frames) {
    return !runtime.scene().fatalError().empty() || platform::Application::quitRequested() ||
           (limits.maxFrames >= 0 && frames >= limits.maxFrames);
}

LoopResult Finish(platform::Runtime& runtime, int64_t frames) {
    LoopResult result;
    result.frames = frames;
    if (!runtime.scene().fatalError().empty()) {
        result.exitCode = 1;
        result.error = runtime.scene().fatalError();
    } else {
        result.exitCode = platform::Application::exitCode();
    }
    return result;
}

}  // namespace

LoopResult RunHeadless(platform::Runtime& runtime, const LoopLimits& limits) {
    int64_t frames = 0;
    int levelsEnded = limits.levelsEnded ? *limits.levelsEnded : 0;
    int64_t levelFrom = 0;  // the frame the level now played began (after the last one ended)
    while (!ShouldStop(runtime, limits, frames)) {
        if (limits.levelsEnded && limits.maxFramesPerLevel >= 0) {
            if (*limits.levelsEnded != levelsEnded) {
                levelsEnded = *limits.levelsEnded;
                levelFrom = frames;
            } else if (frames - levelFrom >= limits.maxFramesPerLevel) {
                break;
            }
        }
        double seconds = platform::kHeadlessFrameSeconds;
        if (limits.observer) seconds = limits.observer->BeforeFrame(frames, seconds);
        runtime.Step(seconds);
        ++frames;
    }
    return Finish(runtime, frames);
}

LoopResult RunWindowed(platform::Runtime& runtime, platform::Window& window, platform::RenderSystem& renderer,
                       const LoopLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const bool fixedFrames = !limits.screenshot.empty();
    int64_t frames = 0;
    auto last = Clock::now();
    while (!ShouldStop(runtime, limits, frames)) {
        window.PumpEvents();
        if (window.quitRequested()) break;
        const auto now = Clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        if (fixedFrames || frames == 0) seconds = platform::kHeadlessFrameSeconds;
        if (limits.observer) seconds = limits.observer->BeforeFrame(frames, seconds);
        runtime.Step(seconds);
        window.Present();
        ++frames;
        const int fps = platform::Application::targetFrameRate();
        if (!window.vsync() && !fixedFrames && fps > 0) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    LoopResult result = Finish(runtime, frames);
    if (result.error.empty() && !limits.screenshot.empty()) {
        if (auto shot = renderer.SaveScreenshot(limits.screenshot); !shot) {
            result.exitCode = 1;
            result.error = shot.error;
        }
    }
    return result;
}

}  // namespace bouncefold_app
