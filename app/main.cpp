// bouncefold: the game program. See README.md for the flags.

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include "browser_main_loop.h"
#endif
#include "command_line.h"
#include "config_check.h"
#include "game_host.h"
#include "simulate/simulation.h"
#include "simulate/child_process.h"

namespace {

int RunProgram(int argc, char** argv) {
    const auto parsed = bouncefold_app::Parse(argc, argv);
    if (!parsed.options) {
        // Parse can end the run without options and still succeed: exit code zero sends its
        // message to stdout, any other code sends it to stderr.
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    // The first mode that matches wins: with both checkConfig and a merge given, just the config
    // check runs. The game starts when none of the three modes is asked for.
    if (!parsed.options->checkConfig.empty()) return bouncefold_app::RunConfigCheck(parsed.options->checkConfig);
    if (!parsed.options->simulation.merge.empty()) return bouncefold_app::simulate::RunMerge(*parsed.options);
    if (parsed.options->simulation.players) {
        return bouncefold_app::simulate::RunSimulation(*parsed.options, bouncefold_app::simulate::OwnProgram());
    }
#ifdef __EMSCRIPTEN__
    return bouncefold_app::StartGameInBrowser(*parsed.options);
#else
    // The result goes straight to main's return, so the process ends right after and nothing here
    // needs the game's objects freed first.
    return bouncefold_app::RunGame(*parsed.options, bouncefold_app::RunTeardown::LeaveToSystem);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const int exitCode = RunProgram(argc, argv);
#ifdef __EMSCRIPTEN__
    // A game left running in the page tells the page its end itself.
    if (!bouncefold_app::GameRunsInBrowser()) bouncefold_app::TellThePageTheGameEnded(exitCode);
#endif
    return exitCode;
}
