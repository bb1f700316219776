#pragma once
// The program's flags. Parse() fills Options or returns a one-line error.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flag_rules.h"
#include "simulate/simulation_options.h"

namespace bouncefold_app {

struct Options {
    bool headless = false;
    std::string dataDir;        // empty: the default data folder
    std::string remoteConfig;   // empty: remote-config.json in the data folder when present
    std::vector<std::string> remoteConfigs;  // every --remote-config given (the simulator's variants)
    std::optional<double> botSkill;          // --bot-skill: the bot's skill from 0 to 1
    simulate::SimulationOptions simulation;  // the simulator's flags
    std::optional<uint64_t> seed;
    std::optional<int32_t> frames;  // stop after this many frames
    std::string screenshot;         // write the frame after `frames` as PNG and exit
    std::optional<WindowSize> windowSize;  // of a windowed run or a screenshot; none: default or remembered
    bool autoplay = false;          // the built-in bot plays
    bool intro = false;             // show the logo and loading scenes whatever the run
    std::string botSpend = "cheapest";  // the bot's spending: "cheapest" or "none"
    std::optional<int32_t> levels;  // stop after this many levels have ended
    std::string report;             // one JSON line per ended level
    // Outcome of every rewarded advertisement ("finished", "skipped", "failed",
    // "unavailable"); empty: finished headless and with --autoplay, else the player decides.
    std::string ads;
    // The game mode at start: "main" (default) or "race" (whatever the unlock level).
    std::string mode = "main";
    // Studio event service settings ({"host", "appId", "authorizationKey"}); empty: studio.json
    // in the data folder when present.
    std::string studioConfig;
    // Check this remote configuration file against the game's key table and exit (0 clean,
    // 1 problems, 2 unreadable); the game does not start.
    std::string checkConfig;
    // Record the run (header, time steps, touches, advertisement outcomes) into this file.
    std::string record;
    // Play this recording back (into a new or empty --data-dir); the recording gives the flags.
    std::string replay;
};

struct ParseResult {
    std::optional<Options> options;  // none when the program should exit with `exitCode`
    int exitCode = 0;
    std::string message;  // help text (exit 0) or the error line (exit 2)
};

ParseResult Parse(int argc, char** argv);

}  // namespace bouncefold_app
