#pragma once
// Runs the simulated players: one child process of the game per player and variant, at most
// `jobs` at a time, with one progress line on the terminal (stderr) kept up to date.

#include <filesystem>
#include <string>
#include <vector>

namespace bouncefold_app::simulate {

struct PlayerRun {
    std::vector<std::string> args;  // the game's flags for this player
    std::filesystem::path log;      // the child's output and errors
    int exitCode = -1;              // set by RunPlayers (-1: never started)
    std::string error;              // why it could not start
};

// Runs every run in `runs` (in order, `jobs` at once) of `program`; answers how many ended
// with exit code 0. `levelsEach` only feeds the progress line's rate.
// An interrupt (SIGINT, SIGTERM) while they run ends the running players (SIGTERM, waited
// for) and starts no more; `interrupted` then says so.
int RunPlayers(const std::string& program, std::vector<PlayerRun>& runs, int jobs, int levelsEach,
               bool& interrupted);

}  // namespace bouncefold_app::simulate
