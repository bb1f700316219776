/*
 * Runs a whole study, or joins the results of several, and returns the process exit code.
 * RunSimulation gives each pair of variant and player a folder and a command line, lets RunPlayers
 * execute them, then reads each report back into one ReportTable. RunMerge fills such a table from
 * earlier players.csv files instead. Both finish in WriteOutputs, which sorts the table before the
 * CSV, summary and charts are made from it. The list of runs is ordered by variant and then
 * player, and collecting the reports relies on that order.
 */
#include "simulate/simulation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "simulate/player_runs.h"
#include "simulate/report_table.h"
#include "simulate/simulation_plan.h"
#include "simulate/study_charts.h"
#include "simulate/study_summary.h"

namespace bouncefold_app::simulate {
namespace {

namespace fs = std::filesystem;

void Say(const std::string& line) { std::fprintf(stderr, "bouncefold: %s\n", line.c_str()); }

// Where a study keeps player folders it throws away: the memory-backed /dev/shm where the
// system has one (every save a player writes is flushed to its disk, and on a disk those
// flushes keep a job waiting for a third of its time), unless TMPDIR names a folder; else the
// system's temporary folder.
fs::path ScratchParent(std::error_code& ec) {
    const char* tmpdir = std::getenv("TMPDIR");
    const fs::path memory = "/dev/shm";
    // Making an entry in a folder takes both write and search permission, so both are asked for.
    if ((!tmpdir || !*tmpdir) && fs::is_directory(memory, ec) && access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    // The look at /dev/shm may have left an error behind, which says nothing about the temporary
    // folder.
    ec.clear();
    return fs::temp_directory_path(ec);
}

// A new folder for this study's player folders: under --data-dir when given (kept there),
// else under a scratch folder (ScratchParent; removed once every player ran).
bool MakeStudyFolder(const Options& options, fs::path& folder, std::string& error) {
    std::error_code ec;
    const fs::path parent = options.dataDir.empty() ? ScratchParent(ec) : fs::path(options.dataDir);
    fs::create_directories(parent, ec);
    std::string pattern = (parent / "simulation-XXXXXX").string();
    // mkdtemp replaces the X's in `pattern` in place and creates the folder under a name not yet
    // taken, so studies running side by side under one parent do not collide. It is skipped when
    // the parent could not be made.
    if (ec || !mkdtemp(pattern.data())) {
        error = "cannot make a folder for the simulated players under " + parent.string();
        return false;
    }
    folder = pattern;
    return true;
}

// Builds the command line for one headless child. `options.levels` must hold a value, which
// CheckSimulationOptions demands for --simulate. The report goes into the player's own folder,
// beside the log, and RunSimulation finds it again through the log's parent folder.
std::vector<std::string> PlayerArgs(const Options& options, const SimulatedPlayer& player, const Variant& variant,
                                    const fs::path& folder) {
    std::vector<std::string> args{"--headless",       "--autoplay",
                                  "--data-dir",       folder.string(),
                                  "--seed",           std::to_string(player.seed),
                                  "--bot-skill",      SkillText(player.skill),
                                  "--levels",         std::to_string(*options.levels),
                                  "--report",         (folder / "report.jsonl").string(),
                                  "--bot-spend",      options.botSpend};
    if (!variant.file.empty()) args.insert(args.end(), {"--remote-config", fs::absolute(variant.file).string()});
    if (!options.ads.empty()) args.insert(args.end(), {"--ads", options.ads});
    if (!options.studioConfig.empty()) args.insert(args.end(), {"--studio-config", options.studioConfig});
    return args;
}

// Adds the player's report lines to `table`; false (with `error`) when the report is missing
// or a line is not a JSON object.
bool AddReport(const fs::path& report, const Variant& variant, const SimulatedPlayer& player, ReportTable& table,
               std::string& error) {
    std::ifstream in(report);
    if (!in) {
        error = "no report at " + report.string();
        return false;
    }
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // With exceptions turned off, text that does not parse gives a discarded value, which is
        // not an object either. One test thus covers broken JSON, an empty line and a line cut off
        // midway.
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!json.is_object()) {
            error = report.string() + ": line " + std::to_string(line) + " is not a report line";
            return false;
        }
        // These identifying cells come first, so they lead the columns of players.csv. RunMerge
        // looks up "variant" and "player" by name, and SortByPlayer also uses "line".
        Cells cells{{"variant", variant.name},
                    {"player", std::to_string(player.index)},
                    {"seed", std::to_string(player.seed)},
                    {"skill", SkillText(player.skill)},
                    {"line", std::to_string(line)}};
        for (auto& cell : FlattenReportLine(json)) cells.push_back(std::move(cell));
        // Lines before a bad one have already been added and stay in the table.
        table.Add(cells);
    }
    return true;
}

// Writes players.csv, the summary and the charts into `out`; false when something could not
// be written (the charts missing for want of gnuplot is said, not a failure).
bool WriteOutputs(ReportTable& table, const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out, ec);
    // Sorted before anything is written, so the CSV and the summary see the same row order.
    table.SortByPlayer();
    {
        std::ofstream csv(out / "players.csv", std::ios::binary);
        table.WriteCsv(csv);
        // Closing flushes the buffered text, so a write that fails only at that point still shows
        // in the stream state tested next. That test also covers a folder that could not be
        // created, through `ec`.
        csv.close();
        if (ec || !csv) {
            Say("cannot write " + (out / "players.csv").string());
            return false;
        }
    }
    StudySummary summary;
    if (std::string error; !WriteStudySummary(table, out, summary, error)) {
        Say(error);
        return false;
    }
    std::string message;
    switch (DrawStudyCharts(summary, out, message)) {
        case ChartsOutcome::Drawn: return true;
        // Missing gnuplot still counts as success: the CSV and summary are already written by
        // then.
        case ChartsOutcome::NoGnuplot: Say(message); return true;
        case ChartsOutcome::Failed: Say(message); return false;
    }
    return false;
}

}  // namespace

int RunSimulation(const Options& options, const std::string& program) {
    const SimulationOptions& simulation = options.simulation;
    std::vector<Variant> variants;
    // Bad variants are refused before any folder is made or any player started.
    if (std::string error; !ExpandVariants(options.remoteConfigs, variants, error)) {
        Say(error);
        return 2;
    }
    if (program.empty()) {
        Say("cannot find this program's own file to start the simulated players");
        return 1;
    }
    const PlayerSlice slice = SliceOf(*simulation.players, simulation.shard.value_or(Shard{}));
    const auto players = PlayersOf(options.seed.value_or(0), slice);
    fs::path study;
    if (std::string error; !MakeStudyFolder(options, study, error)) {
        Say(error);
        return 1;
    }
    std::vector<PlayerRun> runs;
    for (size_t v = 0; v < variants.size(); ++v) {
        for (const SimulatedPlayer& player : players) {
            const fs::path folder = study / ("variant-" + std::to_string(v + 1)) / ("player-" + std::to_string(player.index));
            // create_directories answers false for a folder that already exists, and that counts
            // as a failure too: each player must start from a folder of its own with no earlier
            // save or report in it.
            if (std::error_code ec; !fs::create_directories(folder, ec) || ec) {
                Say("cannot make the player folder " + folder.string() + (ec ? " (" + ec.message() + ")" : ""));
                return 1;
            }
            PlayerRun run;
            run.args = PlayerArgs(options, player, variants[v], folder);
            run.log = folder / "output.log";
            // Pushed variant by variant, with the players in order inside each; the collecting
            // loop below computes its index from this.
            runs.push_back(std::move(run));
        }
    }
    // hardware_concurrency may answer 0 when the count is unknown, so at least one job is used.
    const int jobs = simulation.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    const auto start = std::chrono::steady_clock::now();
    bool interrupted = false;
    RunPlayers(program, runs, jobs, *options.levels, interrupted);
    if (interrupted) {
        std::error_code ec;
        // Only a scratch folder is removed; one made under --data-dir stays for the user.
        if (options.dataDir.empty()) fs::remove_all(study, ec);
        Say("interrupted; nothing was written to the study's output");
        // 130 is 128 + 2, the shell's code for a program ended by SIGINT; a SIGTERM gives the same
        // answer here.
        return 130;
    }
    // Taken before the reports are read, so the rate covers playing alone and not the writing of
    // outputs.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    ReportTable table;
    int failed = 0;
    for (size_t v = 0; v < variants.size(); ++v) {
        for (size_t p = 0; p < players.size(); ++p) {
            // With 3 players, the third player (p = 2) of the second variant (v = 1) is run 1 * 3
            // + 2 = 5.
            const PlayerRun& run = runs[v * players.size() + p];
            // A failed player's levels played before the failure stay in the table.
            std::string error;
            // The row count before this player's report; the difference afterwards is the number
            // of levels a failed player still contributed.
            const size_t before = table.rows();
            std::string reportError;
            AddReport(run.log.parent_path() / "report.jsonl", variants[v], players[p], table, reportError);
            // A bad exit code takes precedence over a report problem, which is often just its
            // result. -1 means the child never started; a report problem alone also fails a player
            // that exited with 0.
            if (run.exitCode != 0) {
                error = run.exitCode < 0 ? "could not start (" + run.error + ")"
                                         : "ended with exit code " + std::to_string(run.exitCode) + ", see " +
                                               run.log.string() + "; its " + std::to_string(table.rows() - before) +
                                               " levels played are in the table";
            } else {
                error = reportError;
            }
            if (!error.empty()) {
                ++failed;
                Say("player " + std::to_string(players[p].index) + " (variant " + variants[v].name + "): " + error);
            }
        }
    }
    const bool written = WriteOutputs(table, simulation.out);
    char rate[160];
    std::snprintf(rate, sizeof rate, "%zu players x %d levels x %zu variants in %.1f s (%.0f player-levels/s)",
                  players.size(), *options.levels, variants.size(), seconds,
                  seconds > 0 ? static_cast<double>(runs.size()) * *options.levels / seconds : 0.0);
    Say(std::string("simulated ") + rate + "; outputs in " + simulation.out);
    // Folders of a failed study are kept, because the messages above point to logs inside them.
    if (failed == 0 && options.dataDir.empty()) {
        std::error_code ec;
        fs::remove_all(study, ec);
    } else if (failed > 0) {
        Say(std::to_string(failed) + " simulated players failed; their folders are kept in " + study.string());
    }
    return failed == 0 && written ? 0 : 1;
}

int RunMerge(const Options& options) {
    ReportTable merged;
    // Which slice each player of each variant came from: a player in two slices (a folder
    // given twice, slices of overlapping runs) would be counted twice.
    std::map<std::pair<std::string, std::string>, std::string> playedIn;
    for (const std::string& folder : options.simulation.merge) {
        const fs::path file = fs::path(folder) / "players.csv";
        std::ifstream in(file, std::ios::binary);
        ReportTable slice;
        std::string error;
        if (!in) {
            Say("cannot read " + file.string() + " (is " + folder + " a --sim-out folder?)");
            return 2;
        }
        if (!slice.ReadCsv(in, error)) {
            Say(file.string() + ": " + error);
            return 2;
        }
        // A player has one row per level, so the slice is first reduced to distinct players;
        // otherwise its own second row would look like a duplicate.
        std::set<std::pair<std::string, std::string>> players;
        for (size_t row = 0; row < slice.rows(); ++row) players.emplace(slice.Cell(row, "variant"), slice.Cell(row, "player"));
        for (const auto& player : players) {
            // emplace leaves an existing entry alone: if player 7 came from folder A and turns up
            // again in B, `added` is false and `at` still names A.
            const auto [at, added] = playedIn.emplace(player, folder);
            if (!added) {
                Say("player " + player.second + " of variant " + player.first + " is in both " + at->second + " and " +
                    folder + "; merge each slice of a study once");
                return 2;
            }
        }
        merged.Append(slice);
    }
    // Reached only once every slice has been read and checked, so a bad or repeated slice leaves
    // the output folder untouched.
    const bool written = WriteOutputs(merged, options.simulation.out);
    Say("merged " + std::to_string(options.simulation.merge.size()) + " slices (" + std::to_string(merged.rows()) +
        " report lines); outputs in " + options.simulation.out);
    return written ? 0 : 1;
}

}  // namespace bouncefold_app::simulate
