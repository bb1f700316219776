#pragma once
// The economy simulator run from the command line:
//   --simulate N   plays the study (or its --shard slice) and writes --sim-out
//   --merge DIR... combines slices' --sim-out folders into one set of outputs in --sim-out
// --sim-out holds players.csv (every player's every level: variant, player, seed, skill,
// line, then the report line's fields flattened), the summary files (study_summary.h) and
// the charts (study_charts.h).

#include <string>

namespace bouncefold_app {
struct Options;
}

namespace bouncefold_app::simulate {

// Answers the exit code: 0 all players ran and every output was written, 1 a player failed
// or an output could not be written (what was gathered is still written), 2 bad input.
int RunSimulation(const Options& options, const std::string& program);
int RunMerge(const Options& options);

}  // namespace bouncefold_app::simulate
