#pragma once
// GameHost: sets up the engine services for one run of the program (data folder,
// settings store, remote configuration, analytics log, random seed), opens the first
// scene and runs the frame loop.

#include "command_line.h"

namespace bouncefold_app {

// What becomes of the game's objects when a run ends.
enum class RunTeardown {
    Free,           // every object is freed (a caller that runs the game again in this process)
    LeaveToSystem,  // headless runs leave the objects to the process's end (main(): the
                    // operating system takes the memory back at once)
};

// Returns the process exit code.
int RunGame(const Options& options, RunTeardown teardown = RunTeardown::Free);

}  // namespace bouncefold_app
