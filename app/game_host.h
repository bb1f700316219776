#pragma once
// GameHost: sets up the engine services for one run of the program (data folder,
// settings store, remote configuration, analytics log, random seed), opens the first
// scene and runs the frame loop.

#include "command_line.h"

namespace bouncefold_app {

// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace bouncefold_app
