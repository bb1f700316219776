// Frames per second of the renderer on the demo scene (road, balls with labels, a few
// hundred pickups, particles, interface), and the time from nothing to the first frame.
// Runs offscreen unless SDL_VIDEODRIVER says otherwise; on Mesa's llvmpipe the speed
// scales with the cores, so the frame counts stay small.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/render/demo/render_demo_scene.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window.h"

namespace {
using namespace platform;

constexpr int kExtraPickups = 300;

std::unique_ptr<Window> OpenWindow(benchmark::State& state, glm::ivec2 size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.size = size;
    options.hidden = true;
    options.vsync = false;
    WindowOpenResult opened = Window::TryOpen(options);
    if (!opened) state.SkipWithError(("no GL context: " + opened.error).c_str());
    return std::move(opened.window);
}

void BM_RenderDemoFrame(benchmark::State& state) {
    const glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RenderSystemOptions options;
    options.msaaSamples = static_cast<int>(state.range(2));
    auto window = OpenWindow(state, size);
    if (!window) return;
    RenderSettings::ResetCurrent();
    {
        Runtime runtime;
        auto& renderer = runtime.AddSystem<RenderSystem>(*window, options);
        RenderDemo demo = BuildRenderDemoScene(runtime.scene(), kExtraPickups);
        BuildRenderDemoUi(glm::vec2(window->size()), demo.ui);
        renderer.SetUiDrawList(&demo.ui);
        runtime.StepFrames(3);  // first uploads and glyphs
        renderer.WaitForGpu();
        for (auto _ : state) {
            runtime.Step();
            window->Present();
            renderer.WaitForGpu();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draws"] = renderer.lastFrameStats().drawCalls;
        state.counters["software"] = window->softwareRenderer() ? 1 : 0;
    }
    RenderSettings::ResetCurrent();
}
// Arguments: width, height, multisampling (-1 automatic: none on a software renderer).
BENCHMARK(BM_RenderDemoFrame)
    ->ArgNames({"width", "height", "msaa"})
    ->Args({540, 960, RenderSystemOptions::kAutomatic})
    ->Args({1080, 1920, RenderSystemOptions::kAutomatic})
    ->Args({540, 960, 4})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Window, context, renderer (shaders), scene and the first frame on screen.
void BM_OpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = OpenWindow(state, {540, 960});
        if (!window) return;
        RenderSettings::ResetCurrent();
        Runtime runtime;
        auto& renderer = runtime.AddSystem<RenderSystem>(*window);
        RenderDemo demo = BuildRenderDemoScene(runtime.scene());
        renderer.SetUiDrawList(&demo.ui);
        runtime.Step();
        window->Present();
        renderer.WaitForGpu();
    }
    RenderSettings::ResetCurrent();
}
BENCHMARK(BM_OpenToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
