// Start to first frame, headless: the services over a fresh data folder, the runtime with
// the game's systems, the game scene (start-up sequence, save record, first level) and the
// first frame. Counters split the time into those phases.
//
// The game's content (scene and templates, including reading and checking every level
// file) is registered once per process: the first registration of this process (whichever
// benchmark made it) is reported as a counter, and BM_LoadLevelCatalog times the file part
// of it again and again.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "levels/level_catalog.h"
#include "game/headless_game.h"

namespace {

using bench_game::HeadlessGame;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    double servicesSeconds = 0, runtimeSeconds = 0, sceneSeconds = 0, firstFrameSeconds = 0;
    for (auto _ : state) {
        auto begin = Clock::now();
        auto game = std::make_unique<HeadlessGame>(1);
        servicesSeconds += SecondsSince(begin);
        begin = Clock::now();
        game->CreateRuntime();
        runtimeSeconds += SecondsSince(begin);
        begin = Clock::now();
        HeadlessGame::RegisterContent();
        game->LoadGameScene();
        sceneSeconds += SecondsSince(begin);
        begin = Clock::now();
        game->Step();
        firstFrameSeconds += SecondsSince(begin);
        // Shutting down is not part of starting.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["services_us"] = servicesSeconds / n * 1e6;
    state.counters["runtime_us"] = runtimeSeconds / n * 1e6;
    state.counters["scene_load_us"] = sceneSeconds / n * 1e6;
    state.counters["first_step_us"] = firstFrameSeconds / n * 1e6;
    state.counters["first_registration_us"] = HeadlessGame::firstRegistrationSeconds() * 1e6;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LoadLevelCatalog(benchmark::State& state) {
    HeadlessGame::RegisterContent();  // the object kinds the files are checked against
    const auto folder = Game::Content::DefaultLevelsFolder();
    for (auto _ : state) {
        auto catalog = Game::Content::LoadLevelCatalog(folder);
        if (!catalog) {
            state.SkipWithError("the level files were rejected");
            return;
        }
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_LoadLevelCatalog)->Unit(benchmark::kMillisecond);

}  // namespace
