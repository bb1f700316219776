// A main level with its bonus run, headless, played by the bot: how many simulated seconds
// pass per wall-clock second, and what one frame (update, physics and everything else a
// headless frame does) costs at the median and at the 99th percentile.
//
// Each iteration starts the game from a fresh data folder (untimed), resumes at the level
// under test and times the frames from the first one of the level to the frame its end is
// reported (win after the bonus stage, or fail).

#include <benchmark/benchmark.h>

#include <string>

#include "game/frame_times.h"
#include "game/headless_game.h"
#include "platform/runtime/runtime.h"

namespace {

using bench_game::FrameTimes;
using bench_game::HeadlessGame;

constexpr uint64_t kSeed = 1;
constexpr int64_t kFrameBudget = 60 * 60 * 5;  // five simulated minutes: far longer than any level

void BM_MainLevelWithBonus(benchmark::State& state) {
    const int levelIndex = static_cast<int>(state.range(0));
    FrameTimes allFrames;
    int64_t frames = 0;
    int wins = 0;
    int levels = 0;
    size_t sceneObjects = 0;
    for (auto _ : state) {
        HeadlessGame game(kSeed);
        game.Start();
        if (levelIndex > 0) game.ResumeAtLevel(levelIndex);
        sceneObjects = game.runtime().scene().objectCount();
        FrameTimes levelFrames;
        levelFrames.Reserve(static_cast<size_t>(kFrameBudget));
        const auto report = game.PlayLevel(kFrameBudget, levelFrames);
        if (!report) {
            state.SkipWithError("the level did not end within the frame budget");
            return;
        }
        state.SetIterationTime(levelFrames.totalSeconds());
        frames += static_cast<int64_t>(levelFrames.count());
        wins += report->won ? 1 : 0;
        ++levels;
        allFrames.Append(levelFrames);
    }
    const double simulatedSeconds = static_cast<double>(frames) * platform::kHeadlessFrameSeconds;
    state.counters["sim_per_wall"] = simulatedSeconds / allFrames.totalSeconds();
    state.counters["frames_per_level"] = static_cast<double>(frames) / levels;
    state.counters["scene_objects"] = static_cast<double>(sceneObjects);
    state.counters["won_fraction"] = static_cast<double>(wins) / levels;
    state.counters["frame_p50_us"] = allFrames.Percentile(0.50) * 1e6;
    state.counters["frame_p99_us"] = allFrames.Percentile(0.99) * 1e6;
    state.counters["frame_max_us"] = allFrames.maxSeconds() * 1e6;
    state.SetLabel("level index " + std::to_string(levelIndex));
}
// Level_1 (the first a new player meets) and Level_10 (the longest authored level).
BENCHMARK(BM_MainLevelWithBonus)->Arg(0)->Arg(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
