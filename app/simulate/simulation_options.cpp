/*
 * Declares the simulator's command-line flags and checks that they fit together.
 * AddSimulationOptions binds the flags to fields that CLI11 fills while parsing, rejecting a
 * malformed --shard on the spot. Rules that span several flags wait for CheckSimulationOptions,
 * which must run after parsing because it looks at the finished Options. It answers with a message
 * for the user, or an empty string when nothing conflicts.
 */
#include "simulate/simulation_options.h"

#include <CLI/CLI.hpp>

#include "command_line.h"
#include "flag_rules.h"

namespace bouncefold_app::simulate {

void AddSimulationOptions(CLI::App& cli, SimulationOptions& simulation) {
    AddCountOption(cli, "--simulate", simulation.players,
                   "Simulate N players, each from a fresh data folder with seed --seed + i and a bot skill of its "
                   "own, playing --levels L each; writes the table, summary and charts to --sim-out");
    AddCountOption(cli, "--jobs", simulation.jobs, "Simulated players played at once (default: every core)");
    AddNonEmptyTextOption(cli, "--sim-out", simulation.out,
                          "Folder for the simulator's players.csv, summary and charts (also --merge's output)");
    // The callback runs during parsing, after this function has returned, so `simulation` must
    // outlive the parser's use of it.
    cli.add_option_function<std::string>(
           "--shard",
           [&simulation](const std::string& text) {
               simulation.shard = ParseShard(text);
               if (!simulation.shard) {
                   // The echoed text is cut to 24 characters to keep the message short whatever
                   // was typed.
                   throw CLI::ValidationError("--shard must be K/N with whole numbers, 1 <= K <= N (the K-th of N "
                                              "slices of the players), not '" +
                                              text.substr(0, 24) + "'");
               }
           },
           "Simulate only the K-th (from 1) of N equal slices of the players (same seeds as the whole study)")
        ->type_name("K/N");
    cli.add_option("--merge", simulation.merge,
                   "Combine the --sim-out folders of a study's slices into one table, summary and charts in --sim-out")
        ->type_name("DIR...");
}

// Uses the same two tests as CheckSimulationOptions, so both agree on when a simulation was asked
// for.
bool WantsSimulation(const Options& options) {
    return options.simulation.players.has_value() || !options.simulation.merge.empty();
}

// The order of the checks matters, as each one relies on those before it and only the first
// conflict is reported.
std::string CheckSimulationOptions(const Options& options) {
    const SimulationOptions& simulation = options.simulation;
    const bool simulate = simulation.players.has_value();
    const bool merge = !simulation.merge.empty();
    if (simulate && merge) return "--simulate and --merge do not go together: run the slices, then merge them";
    // An ordinary run: flags that only make sense for a study are refused rather than silently
    // ignored.
    if (!simulate && !merge) {
        if (simulation.jobs) return "--jobs counts simulated players played at once; it needs --simulate N";
        if (simulation.shard) return "--shard slices a simulation; it needs --simulate N";
        if (!simulation.out.empty()) return "--sim-out names the simulator's output folder; it needs --simulate N or --merge";
        if (options.remoteConfigs.size() > 1) {
            return "--remote-config is given more than once; several variants need --simulate N";
        }
        return "";
    }
    // From here on exactly one of `simulate` and `merge` is true.
    if (simulation.out.empty()) {
        return std::string(simulate ? "--simulate" : "--merge") + " needs --sim-out DIR, the folder for its outputs";
    }
    if (merge) {
        if (simulation.shard) return "--merge combines slices; it takes no --shard";
        return "";
    }
    // Only --simulate is left. RunSimulation dereferences `levels` without a check, so this rule
    // must stay.
    if (!options.levels) return "--simulate needs --levels L, the levels each simulated player plays";
    if (options.botSkill) return "--bot-skill sets one run's bot; the simulator draws each player's skill itself";
    // The mode counts as not given while it is "main". --report is refused because PlayerArgs
    // gives each child a report path of its own.
    if (options.frames || !options.screenshot.empty() || !options.report.empty() || options.mode != "main" ||
        !options.checkConfig.empty()) {
        return "--simulate plays headless bot runs; it takes no --frames, --screenshot, --report, --mode or "
               "--check-config";
    }
    return "";
}

}  // namespace bouncefold_app::simulate
