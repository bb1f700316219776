#pragma once
// GameHost: sets up the engine services for one run of the program (data folder,
// settings store, remote configuration, analytics log, random seed), opens the first
// scene and runs the frame loop.

#include <memory>
#include <optional>

#include "command_line.h"

namespace bouncefold_app {

// What becomes of the game's objects when a run ends.
enum class RunTeardown {
    Free,           // every object is freed (a caller that runs the game again in this process)
    LeaveToSystem,  // headless runs leave the objects to the process's end (main(): the
                    // operating system takes the memory back at once)
};

// One run of the game, stepped by its caller: the desktop's loop or the browser's animation
// frames. Start, then StepFrame until it answers false, then Finish.
class GameRun {
public:
    // `browserPaced`: the caller paces the frames (no sleeping to the target frame rate).
    explicit GameRun(bool browserPaced = false);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Sets everything up and opens the first scene; the exit code when the run cannot start
    // (bad flags or files), nothing when frames are to be stepped.
    std::optional<int> Start(const Options& options);
    // One frame; false, with nothing stepped, once the run is over.
    bool StepFrame();
    // Writes the report, saves, ends the scene; answers the exit code.
    int Finish(RunTeardown teardown = RunTeardown::Free);

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Runs the game to its end; returns the process exit code.
int RunGame(const Options& options, RunTeardown teardown = RunTeardown::Free);

}  // namespace bouncefold_app
