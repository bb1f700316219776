// A race level with all its racers, headless, played by the bot from the READY! button to the
// finish: simulated seconds per wall-clock second and the frame cost at the median and the 99th
// percentile; and the cost of a race frame against a main-level frame (Level_1 with its bonus
// run), both measured in the same iteration so that the machine's load affects them alike.

#include <benchmark/benchmark.h>

#include <string>

#include "game/frame_times.h"
#include "game/headless_game.h"
#include "platform/runtime/runtime.h"

namespace {

using bench_game::FrameTimes;
using bench_game::HeadlessGame;

constexpr uint64_t kSeed = 1;
constexpr int64_t kFrameBudget = 60 * 60 * 5;

void BM_RaceLevelWithRacers(benchmark::State& state) {
    const int raceIndex = static_cast<int>(state.range(0));
    FrameTimes allFrames;
    int64_t frames = 0;
    int racers = 0;
    int placeSum = 0;
    int races = 0;
    for (auto _ : state) {
        HeadlessGame game(kSeed);
        game.StartRace(raceIndex);
        FrameTimes raceFrames;
        raceFrames.Reserve(static_cast<size_t>(kFrameBudget));
        const auto report = game.PlayLevel(kFrameBudget, raceFrames);
        if (!report) {
            state.SkipWithError("the race did not end within the frame budget");
            return;
        }
        state.SetIterationTime(raceFrames.totalSeconds());
        frames += static_cast<int64_t>(raceFrames.count());
        racers = report->racers;
        placeSum += report->place.value_or(0);
        ++races;
        allFrames.Append(raceFrames);
    }
    const double simulatedSeconds = static_cast<double>(frames) * platform::kHeadlessFrameSeconds;
    state.counters["sim_per_wall"] = simulatedSeconds / allFrames.totalSeconds();
    state.counters["frames_per_race"] = static_cast<double>(frames) / races;
    state.counters["balls"] = racers;
    state.counters["mean_place"] = static_cast<double>(placeSum) / races;
    state.counters["frame_p50_us"] = allFrames.Percentile(0.50) * 1e6;
    state.counters["frame_p99_us"] = allFrames.Percentile(0.99) * 1e6;
    state.counters["frame_max_us"] = allFrames.maxSeconds() * 1e6;
    state.SetLabel("race index " + std::to_string(raceIndex));
}
// RaceLevel_1 (two racers) and RaceLevel_6 (three racers, the longest race).
BENCHMARK(BM_RaceLevelWithRacers)->Arg(0)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RaceToMainFrameRatio(benchmark::State& state) {
    FrameTimes raceFrames;
    FrameTimes mainFrames;
    for (auto _ : state) {
        {
            HeadlessGame game(kSeed);
            game.StartRace(5);
            if (!game.PlayLevel(kFrameBudget, raceFrames)) {
                state.SkipWithError("the race did not end");
                return;
            }
        }
        {
            HeadlessGame game(kSeed);
            game.Start();
            if (!game.PlayLevel(kFrameBudget, mainFrames)) {
                state.SkipWithError("the main level did not end");
                return;
            }
        }
        state.SetIterationTime(raceFrames.totalSeconds() + mainFrames.totalSeconds());
    }
    const double raceMean = raceFrames.totalSeconds() / static_cast<double>(raceFrames.count());
    const double mainMean = mainFrames.totalSeconds() / static_cast<double>(mainFrames.count());
    state.counters["race_frame_us"] = raceMean * 1e6;
    state.counters["main_frame_us"] = mainMean * 1e6;
    state.counters["ratio"] = raceMean / mainMean;
}
BENCHMARK(BM_RaceToMainFrameRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
