/*
 * Turns the command line into either a filled Options or a message with an exit code; it neither
 * prints nor exits by itself. CLI11 writes the flag and text values straight into the Options,
 * while the numbers go through locals first. The result receives its options only after every
 * check has passed, so an empty optional tells the caller to stop.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

namespace bouncefold_app {

ParseResult Parse(int argc, char** argv) {
    CLI::App cli{"Bouncefold: steer a rolling ball, eat weaker balls, break the bonus walls."};
    cli.name("bouncefold");
    Options options;
    uint64_t seed = 0;
    int64_t frames = 0;
    cli.add_flag("--headless", options.headless, "Run without a window or renderer");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for progress and settings (default $XDG_DATA_HOME/bouncefold or ~/.local/share/bouncefold)");
    cli.add_option("--remote-config", options.remoteConfig,
                   "JSON object of remote configuration values (key -> text) overriding the defaults");
    cli.add_option("--screenshot", options.screenshot,
                   "Write the frame after --frames N (default 1) as a PNG file and exit (needs a window; "
                   "works with SDL_VIDEODRIVER=offscreen)");
    cli.add_flag("--autoplay", options.autoplay, "Let the built-in bot play (through the same touches a finger makes)");
    int levels = 0;
    auto* levelsOption =
        cli.add_option("--levels", levels, "Stop after N levels have ended (won or failed) and exit 0")
            ->check(CLI::PositiveNumber);
    cli.add_option("--report", options.report,
                   "Write one JSON object per ended level, one per line, to FILE (else a line per level to stdout)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed every random draw (deterministic runs)");
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after this many frames and exit 0")->check(CLI::NonNegativeNumber);
    ParseResult result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help is thrown as a kind of ParseError, so its handler has to come before the general
        // one. exitCode stays 0.
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("bouncefold: ") + e.what() + " (see --help)";
        return result;
    }
    // An option tests true only if it appeared on the command line. So --seed 0 gives a seed of 0
    // and --frames 0 a limit of zero frames, while leaving them out keeps the optionals empty.
    if (*seedOption) options.seed = seed;
    if (*framesOption) options.frames = frames;
    if (*levelsOption) options.levels = levels;
    if (!options.screenshot.empty() && options.headless) {
        result.exitCode = 2;
        result.message = "bouncefold: --screenshot needs a window and cannot be used with --headless";
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace bouncefold_app
