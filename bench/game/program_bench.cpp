// The real program, run as a child process from a fresh data folder:
//   BM_ProgramThreeLevels  `bouncefold --headless --autoplay --levels 3`: peak resident
//                          memory (ru_maxrss) and wall time of the whole run;
//   BM_ProgramTwentyLevels the same for `--levels 20` (the authored levels, the longest
//                          among them, then random ones: what a longer run keeps);
//   BM_ProgramFirstFrame   `bouncefold --headless --frames 1`: process start to exit after
//                          the first frame (loader, static start-up, content, scene, frame,
//                          shutdown).
//   BM_ProgramFirstScreenshot `bouncefold --frames 1 --screenshot FILE` in an offscreen window
//                          (SDL_VIDEODRIVER=offscreen unless set): process start, window and GL
//                          context, content, the game scene, its first frame drawn and
//                          presented, the PNG written, exit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/child_process.h"
#include "game/scratch_folder.h"

namespace {

using bench_game::ChildRun;
using bench_game::RunChildProcess;
using bench_game::ScratchFolder;

void RunProgram(benchmark::State& state, std::vector<std::string> flags) {
    long peakKiB = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        ScratchFolder dataFolder;
        std::vector<std::string> arguments{BF_PROGRAM_PATH, "--seed", "1", "--data-dir",
                                           dataFolder.path().string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        const ChildRun run = RunChildProcess(arguments);
        if (!run.started || run.exitCode != 0) {
            state.SkipWithError(run.error.empty() ? "the program exited with an error" : run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        peakKiB = std::max(peakKiB, run.peakResidentKiB);
        cpuSeconds += run.cpuSeconds;
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["cpu_ms"] = cpuSeconds / static_cast<double>(state.iterations()) * 1e3;
}

void BM_ProgramThreeLevels(benchmark::State& state) {
    RunProgram(state, {"--headless", "--autoplay", "--levels", "3"});
}
BENCHMARK(BM_ProgramThreeLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProgramTwentyLevels(benchmark::State& state) {
    RunProgram(state, {"--headless", "--autoplay", "--levels", "20"});
}
BENCHMARK(BM_ProgramTwentyLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ProgramFirstFrame(benchmark::State& state) {
    RunProgram(state, {"--headless", "--frames", "1"});
}
BENCHMARK(BM_ProgramFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProgramFirstScreenshot(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ScratchFolder shots;
    RunProgram(state, {"--frames", "1", "--screenshot", (shots.path() / "first.png").string()});
}
BENCHMARK(BM_ProgramFirstScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
