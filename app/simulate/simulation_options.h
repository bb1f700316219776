#pragma once
// The simulator's flags (--simulate, --jobs, --sim-out, --shard, --merge) and the checks of
// how they combine with the game's flags.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simulate/simulation_plan.h"

namespace CLI {
class App;
}

namespace bouncefold_app {
struct Options;
}

namespace bouncefold_app::simulate {

struct SimulationOptions {
    std::optional<int32_t> players;  // --simulate N
    std::optional<int32_t> jobs;     // --jobs J; none: every core
    std::string out;                 // --sim-out DIR
    std::optional<Shard> shard;      // --shard K/N
    std::vector<std::string> merge;  // --merge DIR...: slices' --sim-out folders
};

void AddSimulationOptions(CLI::App& cli, SimulationOptions& simulation);

// The reason the flags in `options` do not go together (one line in words), or "" when they do.
std::string CheckSimulationOptions(const Options& options);

// True when `options` asks for a study or a merge rather than a game.
bool WantsSimulation(const Options& options);

}  // namespace bouncefold_app::simulate
