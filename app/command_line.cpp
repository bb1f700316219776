/*
 * Turns the command line into Options, or into a message and an exit code when the program should
 * stop. The flags are registered with CLI11 and bound to one local Options, which the parse fills
 * in place. Rules about a single value run during that parse, through the flag_rules helpers or
 * CLI11's own checks. Rules about flags that exclude each other run afterwards, because they need
 * the final values. The Options reach the caller only when both stages pass.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include "flag_rules.h"

namespace bouncefold_app {

// Returns at the first broken rule, so the order of the checks decides which message the user
// sees. With --screenshot, --headless and --replay together the complaint is about --headless,
// because that check comes first.
ParseResult Parse(int argc, char** argv) {
    CLI::App cli{"Bouncefold: steer a rolling ball, eat weaker balls, break the bonus walls."};
    cli.name("bouncefold");
    // The registered options write here through references, so this object has to stay in place
    // until cli.parse is done.
    Options options;
    cli.add_flag("--headless", options.headless, "Run without a window or renderer");
    AddNonEmptyTextOption(cli, "--data-dir", options.dataDir,
                   "Folder for progress and settings (default $XDG_DATA_HOME/bouncefold or ~/.local/share/bouncefold)");
    // expected(1) gives each occurrence one value, so the flag does not swallow the arguments
    // after it. TakeAll lets the flag be repeated: "--remote-config a.json --remote-config b.json"
    // gives a list of two.
    cli.add_option("--remote-config", options.remoteConfigs,
                   "JSON object of remote configuration values (key -> text) overriding the defaults; with "
                   "--simulate once per variant, or a folder of variant files")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--screenshot", options.screenshot,
                   "Write the frame after --frames N (default 1) as a PNG file and exit (needs a window; "
                   "works with SDL_VIDEODRIVER=offscreen)");
    AddWindowSizeOption(cli, "--window-size", options.windowSize,
                        "The window's size in window units, e.g. 1000x700 (default 540x960, or the size a "
                        "windowed run remembered); the game keeps its portrait view, with bars beside or "
                        "above and below it");
    cli.add_flag("--autoplay", options.autoplay, "Let the built-in bot play (through the same touches a finger makes)");
    cli.add_flag("--intro", options.intro,
                 "Show the logo and loading scenes before the game (a normal windowed start shows them; "
                 "--headless and --screenshot runs skip them unless this is given)");
    cli.add_option("--ads", options.ads,
                   "Outcome of every rewarded advertisement: finished, skipped, failed, unavailable (then no "
                   "interstitial is ready either) or player (the player decides on the placeholder: watch to "
                   "the end or SKIP; the bot SKIPs); default finished headless and with --autoplay, else player")
        ->check(CLI::IsMember({"finished", "skipped", "failed", "unavailable", "player"}));
    // GameRun's Start dereferences the result of Game::ParseBotSpend, so the words accepted here
    // must be ones that function knows.
    cli.add_option("--bot-spend", options.botSpend,
                   "The bot's spending: cheapest (buys the cheapest start upgrade it can afford, takes gifts; "
                   "the default) or none (buys nothing, takes no gift, watches no advertisement for a reward)")
        ->check(CLI::IsMember({"cheapest", "none"}));
    cli.add_option("--mode", options.mode,
                   "The game mode at start: main or race (the race opens whatever the unlock level; exit 2 when "
                   "the game modes are switched off remotely)")
        ->check(CLI::IsMember({"main", "race"}));
    AddNonEmptyTextOption(cli, "--studio-config", options.studioConfig,
                          "JSON file of the studio event service: {\"host\": \"https://...\", \"appId\": ..., "
                          "\"authorizationKey\": ...} (beats studio.json in the data folder; BOUNCEFOLD_STUDIO_KEY "
                          "replaces the key)");
    AddNonEmptyTextOption(cli, "--check-config", options.checkConfig,
                          "Check a remote configuration file (unknown keys, values of the wrong type, curves "
                          "and lists that do not parse, numbers out of range) and exit: 0 clean, 1 problems "
                          "(a 'key: problem' line each), 2 unreadable");
    // The target is an optional, so a skill of 0 is a real choice and differs from leaving the
    // flag out.
    AddUnitNumberOption(cli, "--bot-skill", options.botSkill,
                        "The bot's skill from 0 (a beginner) to 1 (an expert): its reaction, aim and lapses "
                        "(reproduces a simulated player's run)");
    // The --replay check below looks up --simulate, --jobs, --sim-out, --shard and --merge by
    // name, and CLI11 throws on a name that was never registered, so those flags have to be added
    // by this call.
    simulate::AddSimulationOptions(cli, options.simulation);
    AddNonEmptyTextOption(cli, "--record", options.record,
                          "Record the run into FILE (JSON lines: seed, flags, version, remote configuration, "
                          "window size, the data folder's starting files, every frame's time step, every touch "
                          "and every advertisement outcome) for --replay");
    AddNonEmptyTextOption(cli, "--replay", options.replay,
                          "Play a recording back (headless, or in a window): its starting files go into "
                          "--data-dir, which must be new or empty; the recording gives the seed and the flags, "
                          "so the report and the save file come out the same");
    // A count is at least 1, so having no limit is expressed only by leaving the flag out.
    AddCountOption(cli, "--levels", options.levels, "Stop after N levels have ended (won or failed) and exit 0");
    AddNonEmptyTextOption(cli, "--report", options.report,
                   "Write one JSON object per ended level, one per line, to FILE (else a line per level to stdout)");
    AddSeedOption(cli, "--seed", options.seed, "Seed every random draw (deterministic runs)");
    AddCountOption(cli, "--frames", options.frames, "Stop after this many frames and exit 0");
    ParseResult result;
    try {
        // CallForHelp is itself a CLI::ParseError, so its handler stands first; in the other order
        // --help would end with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("bouncefold: ") + e.what() + " (see --help)";
        return result;
    }
    if (!options.screenshot.empty() && options.headless) {
        result.exitCode = 2;
        result.message = "bouncefold: --screenshot needs a window and cannot be used with --headless";
        return result;
    }
    if (options.windowSize && options.headless) {
        result.exitCode = 2;
        result.message = "bouncefold: --window-size sizes a window and cannot be used with --headless";
        return result;
    }
    // A single file becomes the configuration of an ordinary run. With two or more, remoteConfig
    // stays empty and the files are found only in remoteConfigs. This is settled before the
    // simulation check, which receives the whole Options.
    if (options.remoteConfigs.size() == 1) options.remoteConfig = options.remoteConfigs.front();
    if (const std::string problem = simulate::CheckSimulationOptions(options); !problem.empty()) {
        result.exitCode = 2;
        result.message = "bouncefold: " + problem;
        return result;
    }
    if (!options.record.empty() && (options.simulation.players || !options.simulation.merge.empty())) {
        result.exitCode = 2;
        result.message = "bouncefold: --record records one run and cannot be used with --simulate or --merge";
        return result;
    }
    if (!options.replay.empty()) {
        // The recording decides how the run goes; only where its results go may be chosen.
        for (const char* flag : {"--record", "--autoplay", "--seed", "--levels", "--frames", "--remote-config", "--ads",
                                 "--bot-spend", "--bot-skill", "--mode", "--screenshot", "--window-size", "--studio-config", "--intro",
                                 "--simulate", "--jobs", "--sim-out", "--shard", "--merge"}) {
            // Counts occurrences instead of comparing values, so "--mode main" is refused too
            // although it equals the default. The message names the first match in the order of
            // the list: with --seed and --autoplay both given, it names --autoplay.
            if (cli.count(flag) > 0) {
                result.exitCode = 2;
                result.message = std::string("bouncefold: ") + flag +
                                 " cannot be used with --replay (the recording gives the run's flags)";
                return result;
            }
        }
    }
    // The one place where options is set; callers tell "run the game" from "print the message and
    // exit" by its presence, since --help also leaves exitCode at 0.
    result.options = options;
    return result;
}

}  // namespace bouncefold_app
