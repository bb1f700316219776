// Building a level with many objects: the real program, run as a child process to its first
// frame (`--headless --frames 2`) over a copy of the shipped assets whose first level holds
// N extra collectables, five abreast every 2 units along a straight road made long enough for
// them. Wall time of the whole run (start-up, reading and checking the level files, building
// the level, the first physics steps) per N; level building should grow linearly with N.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/child_process.h"
#include "game/scratch_folder.h"

namespace {

using bench_game::ChildRun;
using bench_game::RunChildProcess;
using bench_game::ScratchFolder;
using nlohmann::json;

// Rewrites `levelFile` with a straight main road and `count` collectables on it.
void WriteCrowdedLevel(const std::filesystem::path& levelFile, int count) {
    std::ifstream in(levelFile);
    json level = json::parse(in);
    const int rows = count / 5 + 1;
    const double length = rows * 2.0 + 200.0;
    json points = json::array();
    for (double z = 0.0; z <= length + 30.0; z += 30.0) points.push_back({0.0, 0.0, z});
    level["mainRoad"]["points"] = points;
    level.erase("sideRoads");
    json objects = json::array();
    for (int i = 0; i < count; ++i) {
        objects.push_back({{"kind", "collectable"},
                           {"distance", 100.0 + 2.0 * (i / 5)},
                           {"side", (i % 5) * 1.5 - 3.0},
                           {"values", {{"amount", 1}}}});
    }
    level["objects"] = objects;
    std::ofstream(levelFile) << level.dump();
}

void BM_LevelBuildWithObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ScratchFolder assets;
    std::filesystem::copy(BF_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    WriteCrowdedLevel(assets.path() / "levels" / "Level_1.json", count);
    ::setenv("BOUNCEFOLD_ASSETS", assets.path().c_str(), 1);
    for (auto _ : state) {
        ScratchFolder dataFolder;
        const ChildRun run = RunChildProcess(
            {BF_PROGRAM_PATH, "--headless", "--frames", "2", "--seed", "1", "--data-dir", dataFolder.path().string()});
        if (!run.started || run.exitCode != 0) {
            ::unsetenv("BOUNCEFOLD_ASSETS");
            state.SkipWithError(run.error.empty() ? "the program exited with an error" : run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["peak_rss_MiB"] = static_cast<double>(run.peakResidentKiB) / 1024.0;
    }
    ::unsetenv("BOUNCEFOLD_ASSETS");
    state.counters["objects"] = count;
}
BENCHMARK(BM_LevelBuildWithObjects)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
