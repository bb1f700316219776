/*
 * Advances the game one frame per Step call and reports how the run ended. Step checks the stop
 * conditions, then takes the headless or the windowed path, depending on whether there is a
 * window. Both paths settle the time step, let the observer replace it, step the runtime and count
 * the frame. Callers repeat Step until it returns false and then call Finish once.
 */
#include "frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/render/render_system.h"
#include "platform/runtime/application.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window.h"

namespace bouncefold_app {
namespace {

// Asked before a frame, with the number already stepped: a limit of 1 lets frame 0 run and stops
// at the next call.
bool ShouldStop(platform::Runtime& runtime, const LoopLimits& limits, int64_t frames) {
    return !runtime.scene().fatalError().empty() || platform::Application::quitRequested() ||
           (limits.maxFrames >= 0 && frames >= limits.maxFrames);
}

LoopResult Outcome(platform::Runtime& runtime, int64_t frames) {
    LoopResult result;
    result.frames = frames;
    // A fatal scene error outranks the exit code the application asked for.
    if (!runtime.scene().fatalError().empty()) {
        result.exitCode = 1;
        result.error = runtime.scene().fatalError();
    } else {
        result.exitCode = platform::Application::exitCode();
    }
    return result;
}

}  // namespace

FrameLoop::FrameLoop(platform::Runtime& runtime, platform::Window* window, platform::RenderSystem* renderer,
                     const LoopLimits& limits)
    : _runtime(runtime),
      _window(window),
      _renderer(renderer),
      _limits(limits),
      _levelsEnded(limits.levelsEnded ? *limits.levelsEnded : 0),
      _last(std::chrono::steady_clock::now()) {}

bool FrameLoop::Step() {
    // _over latches, so later calls keep returning false without touching the window or the
    // runtime.
    if (_over || ShouldStop(_runtime, _limits, _frames)) {
        _over = true;
        return false;
    }
    _over = !(_window ? StepWindowed() : StepHeadless());
    return !_over;
}

bool FrameLoop::StepHeadless() {
    if (_limits.levelsEnded && _limits.maxFramesPerLevel >= 0) {
        // A changed count means a level ended, so the frame budget starts afresh. With a budget of
        // 36000 and a level ending at frame 100, the run gives up at frame 36100 unless another
        // level ends first.
        if (*_limits.levelsEnded != _levelsEnded) {
            _levelsEnded = *_limits.levelsEnded;
            _levelFrom = _frames;
        } else if (_frames - _levelFrom >= _limits.maxFramesPerLevel) {
            return false;
        }
    }
    double seconds = platform::kHeadlessFrameSeconds;
    if (_limits.observer) seconds = _limits.observer->BeforeFrame(_frames, seconds);
    _runtime.Step(seconds);
    ++_frames;
    return true;
}

bool FrameLoop::StepWindowed() {
    using Clock = std::chrono::steady_clock;
    const bool fixedFrames = !_limits.screenshot.empty();
    _window->PumpEvents();
    if (_window->quitRequested()) return false;
    const auto now = Clock::now();
    double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    // The first frame has no earlier frame to measure from, and screenshot runs need equal steps
    // whatever the machine's speed.
    if (fixedFrames || _frames == 0) seconds = platform::kHeadlessFrameSeconds;
    if (_limits.observer) seconds = _limits.observer->BeforeFrame(_frames, seconds);
    _runtime.Step(seconds);
    _window->Present();
    ++_frames;
    const int fps = platform::Application::targetFrameRate();
    if (_limits.paceToTargetRate && !_window->vsync() && !fixedFrames && fps > 0) {
        // Measured from the frame's start, so the work already done counts: at 60 frames a second,
        // 5 ms of work leaves about 11.7 ms of sleep.
        const auto frameEnd = now + std::chrono::duration<double>(1.0 / fps);
        std::this_thread::sleep_until(frameEnd);
    }
    return true;
}

LoopResult FrameLoop::Finish() {
    LoopResult result = Outcome(_runtime, _frames);
    // Skipped after a fatal error, so that the first error stays the one reported.
    if (_renderer && result.error.empty() && !_limits.screenshot.empty()) {
        if (auto shot = _renderer->SaveScreenshot(_limits.screenshot); !shot) {
            result.exitCode = 1;
            result.error = shot.error;
        }
    }
    return result;
}

}  // namespace bouncefold_app
