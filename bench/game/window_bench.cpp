// The game drawn in a window (an offscreen window on SDL_VIDEODRIVER=offscreen unless the
// variable says otherwise; on Mesa's llvmpipe, the software renderer, with no multisampling as
// the renderer chooses there):
//   BM_WindowedStartToFirstFrame  the window and its GL context, the services over a fresh
//                                 data folder, the runtime with the game's systems and the
//                                 renderer, the game scene, and its first frame drawn and
//                                 presented (GPU finished). Counters split it into phases;
//                                 "warm": the game's content was registered by an earlier
//                                 iteration and the driver's shader cache is filled.
//   BM_ProcessStartToFirstWindowedFrame  the same in a fresh process each time (the driver's
//                                 shader cache on disk filled by earlier runs), from fork to
//                                 the frame presented and the GPU finished:
//                                 bench_first_frame_probe as a child, which tells when it
//                                 reached each step. Counters: the steps (fork to main; the
//                                 services, then the window opened while the content
//                                 registers; the runtime and renderer; the scene; the first
//                                 frame) and the fork to the child's exit.
//   BM_WindowedGameFrames         frames per second of Level 1 played by the bot at 540x960:
//                                 update, draw, present, GPU finished (the shadows, shading,
//                                 labels, particles and interface of a real level).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/child_process.h"
#include "game/headless_game.h"
#include "game/windowed_game.h"
#include "platform/render/render_system.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

namespace {

using bench_game::AddRenderer;
using bench_game::HeadlessGame;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

std::unique_ptr<platform::Window> OpenWindow(benchmark::State& state) {
    platform::WindowOpenResult opened = bench_game::OpenBenchWindow();
    if (!opened) state.SkipWithError(("no GL context: " + opened.error).c_str());
    return std::move(opened.window);
}

void BM_WindowedStartToFirstFrame(benchmark::State& state) {
    double windowSeconds = 0, rendererSeconds = 0, sceneSeconds = 0, firstFrameSeconds = 0;
    bool software = false;
    for (auto _ : state) {
        auto begin = Clock::now();
        std::unique_ptr<platform::Window> window = OpenWindow(state);
        if (!window) return;
        software = window->softwareRenderer();
        windowSeconds += SecondsSince(begin);
        begin = Clock::now();
        auto game = std::make_unique<HeadlessGame>(1);
        game->CreateRuntime();
        platform::RenderSystem& renderer = AddRenderer(*game, *window);
        rendererSeconds += SecondsSince(begin);
        begin = Clock::now();
        HeadlessGame::RegisterContent();
        game->LoadGameScene();
        sceneSeconds += SecondsSince(begin);
        begin = Clock::now();
        game->Step();
        window->Present();
        renderer.WaitForGpu();
        firstFrameSeconds += SecondsSince(begin);
        // Shutting down is not part of starting: the runtime (and its renderer) goes first.
        state.PauseTiming();
        game.reset();
        window.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = windowSeconds / n * 1e3;
    state.counters["services_renderer_ms"] = rendererSeconds / n * 1e3;
    state.counters["scene_ms"] = sceneSeconds / n * 1e3;
    state.counters["first_frame_ms"] = firstFrameSeconds / n * 1e3;
    state.counters["software"] = software ? 1 : 0;
}
BENCHMARK(BM_WindowedStartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The probe's "<step> <steady clock in ns>" lines, as seconds after the fork.
std::map<std::string, double> StepsAfterFork(const bench_game::ChildRun& run) {
    std::map<std::string, double> steps;
    std::istringstream lines(run.output);
    std::string step;
    long long nanoseconds = 0;
    const auto forked = run.forked.time_since_epoch();
    while (lines >> step >> nanoseconds) {
        steps[step] = std::chrono::duration<double>(std::chrono::nanoseconds(nanoseconds) - forked).count();
    }
    return steps;
}

void BM_ProcessStartToFirstWindowedFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static const char* const kSteps[] = {"main", "window", "renderer", "scene", "presented"};
    static const char* const kCounters[] = {"to_main_ms", "services_window_content_ms", "runtime_renderer_ms",
                                            "scene_ms", "first_frame_ms"};
    double cpuSeconds = 0, exitSeconds = 0;
    double stepSeconds[std::size(kSteps)] = {};
    for (auto _ : state) {
        const bench_game::ChildRun run = bench_game::RunChildProcess({BF_FIRST_FRAME_PROBE_PATH}, true);
        if (!run.started || run.exitCode != 0) {
            state.SkipWithError(run.error.empty() ? "the probe presented no frame" : run.error.c_str());
            return;
        }
        const std::map<std::string, double> steps = StepsAfterFork(run);
        double previous = 0;
        for (size_t i = 0; i < std::size(kSteps); ++i) {
            const auto reached = steps.find(kSteps[i]);
            if (reached == steps.end()) {
                state.SkipWithError((std::string("the probe did not report ") + kSteps[i]).c_str());
                return;
            }
            stepSeconds[i] += reached->second - previous;
            previous = reached->second;
        }
        state.SetIterationTime(previous);
        cpuSeconds += run.cpuSeconds;
        exitSeconds += run.wallSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    for (size_t i = 0; i < std::size(kSteps); ++i) state.counters[kCounters[i]] = stepSeconds[i] / n * 1e3;
    state.counters["to_exit_ms"] = exitSeconds / n * 1e3;
    state.counters["cpu_ms"] = cpuSeconds / n * 1e3;
}
BENCHMARK(BM_ProcessStartToFirstWindowedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WindowedGameFrames(benchmark::State& state) {
    std::unique_ptr<platform::Window> window = OpenWindow(state);
    if (!window) return;
    {
        HeadlessGame game(1);
        game.CreateRuntime();
        platform::RenderSystem& renderer = AddRenderer(game, *window);
        HeadlessGame::RegisterContent();
        game.LoadGameScene();
        // Past the start screen into play (the bot touches within its first second).
        for (int frame = 0; frame < 240; ++frame) game.Step();
        window->Present();
        renderer.WaitForGpu();
        for (auto _ : state) {
            game.Step();
            window->Present();
            renderer.WaitForGpu();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draws"] = renderer.lastFrameStats().drawCalls;
        state.counters["software"] = window->softwareRenderer() ? 1 : 0;
    }
}
BENCHMARK(BM_WindowedGameFrames)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
