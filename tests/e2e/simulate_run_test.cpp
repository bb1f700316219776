// The economy simulator: its table's flattening, its slices, and the real program playing a
// tiny study (a simulated player is the same as a single run; merged slices are the whole run).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "simulate/child_process.h"
#include "simulate/report_table.h"
#include "simulate/simulation_plan.h"

namespace {

namespace fs = std::filesystem;
using namespace bouncefold_app::simulate;

// Checks the economy simulator at two depths: flattening, CSV, slicing and variant expansion are
// called directly, while flags, whole studies and the endless level go through the built program
// as a child process. For those, RunProgram starts the child with a log file, waits for it and
// hands back the exit code and the log's text to assert on. Studies are then read back from their
// output folders and compared with single runs or merged slices. Files live in a temporary folder
// that is deleted with its contents when the test's scope ends, so results have to be read before
// then.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "bf-simulate-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Binary mode keeps the bytes as they are, which the comparison of merged and whole summaries
// relies on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program with `args`; answers its exit code, its output and errors in `output`.
int RunProgram(const std::vector<std::string>& args, const fs::path& log, std::string* output = nullptr) {
    std::string error;
    const pid_t pid = StartProcess(BF_PROGRAM, args, log, false, error);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns int.
    EXPECT_GT(pid, 0) << error;
    const int code = WaitForProcess(pid);
    // Read after the wait, when the child has ended and its output is complete.
    if (output) *output = ReadAll(log);
    return code;
}

TEST(SimulatorTable, FlattensNestedMembersListsAndNullsAndQuotesWhatCsvNeeds) {
    const auto line = nlohmann::ordered_json::parse(
        R"({"level":3,"result":"win","upgrades":{"Income":1,"Level":2},"ads":{"interstitials":1},)"
        R"("offers_shown":["MiniOffer","Revive"],"spin_multiplier":null,"costume":"Top, \"hat\""})");
    // Nested members become dotted columns, a list becomes one cell joined with "|", and null
    // becomes an empty cell. Quotes inside a string stay plain here; escaping belongs to the CSV
    // writer.
    const Cells cells = FlattenReportLine(line);
    const Cells expected{{"level", "3"},         {"result", "win"},           {"upgrades.Income", "1"},
                         {"upgrades.Level", "2"}, {"ads.interstitials", "1"},  {"offers_shown", "MiniOffer|Revive"},
                         {"spin_multiplier", ""}, {"costume", "Top, \"hat\""}};
    EXPECT_EQ(cells, expected);

    ReportTable table;
    table.Add(cells);
    table.Add({{"level", "4"}, {"place", "2"}});  // a column only later rows have
    std::ostringstream csv;
    table.WriteCsv(csv);
    // Columns keep the order in which they first appeared, and both rows are padded to all nine.
    // The first row therefore ends in a comma for its absent place, and the second has seven empty
    // cells between 4 and 2. The costume is quoted for its comma, with its inner quotes doubled.
    EXPECT_EQ(csv.str(),
              "level,result,upgrades.Income,upgrades.Level,ads.interstitials,offers_shown,spin_multiplier,costume,place\n"
              "3,win,1,2,1,MiniOffer|Revive,,\"Top, \"\"hat\"\"\",\n"
              "4,,,,,,,,2\n");
    // Reading the text back must undo the quoting and keep the padded cells in their columns.
    ReportTable back;
    std::string error;
    std::istringstream in(csv.str());
    ASSERT_TRUE(back.ReadCsv(in, error)) << error;
    EXPECT_EQ(back.Cell(0, "costume"), "Top, \"hat\"");
    EXPECT_EQ(back.Cell(1, "place"), "2");

    std::istringstream ragged("a,b\n1\n");
    EXPECT_FALSE(back.ReadCsv(ragged, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(SimulatorPlan, ShardsCoverTheStudyOnceInOrderAndKeepTheSeeds) {
    for (int players : {1, 2, 7, 1000}) {
        for (int n : {1, 3, 8}) {
            int next = 0;
            for (int k = 1; k <= n; ++k) {
                const PlayerSlice slice = SliceOf(players, Shard{k, n});
                // Slices are half open, with end one past the last player. Starting at 0, joining
                // each slice to the one before and finishing at the player count together rule out
                // gaps and overlaps.
                EXPECT_EQ(slice.first, next) << players << " players, shard " << k << "/" << n;
                // Keeps the shares even: 7 players over 3 shards allow at most 7 / 3 + 1 = 3 each.
                // With 1 player and 8 shards the limit is 1, so the other slices are empty.
                EXPECT_LE(slice.end - slice.first, players / n + 1);
                next = slice.end;
            }
            EXPECT_EQ(next, players);
        }
    }
    const auto whole = PlayersOf(40, SliceOf(7, Shard{1, 1}));
    const auto third = PlayersOf(40, SliceOf(7, Shard{3, 3}));
    ASSERT_FALSE(third.empty());
    // A player's index counts from the start of the study, not of the slice, so it finds the same
    // player in the whole list. Seed and skill must agree there, or a sharded study would simulate
    // different people.
    EXPECT_EQ(third.front().seed, whole[static_cast<size_t>(third.front().index)].seed);
    EXPECT_EQ(third.front().skill, whole[static_cast<size_t>(third.front().index)].skill);
    for (const auto& player : whole) {
        EXPECT_GE(player.skill, 0.0);
        EXPECT_LE(player.skill, 1.0);
    }
}

// Variants: files as given, a folder's *.json files in name order; names must differ.
TEST(SimulatorPlan, VariantsComeFromFilesAndFoldersWithNamesOfTheirOwn) {
    TempFolder folder;
    const auto write = [&](const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
        return file.string();
    };
    const std::string loose = write(folder.path / "loose.json");
    // Written before a.json, so that the expected order comes from the names and not from
    // creation.
    write(folder.path / "set" / "b.json");
    write(folder.path / "set" / "a.json");
    write(folder.path / "set" / "notes.txt");
    fs::create_directories(folder.path / "empty");
    std::vector<Variant> variants;
    std::string error;
    ASSERT_TRUE(ExpandVariants({loose, (folder.path / "set").string()}, variants, error)) << error;
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[0].name, "loose");
    EXPECT_EQ(variants[1].name, "a");
    EXPECT_EQ(variants[2].name, "b");
    // The list still holds three variants from the call above, so a size of 1 shows that expansion
    // replaces its contents. Giving no paths yields a single variant without a file.
    ASSERT_TRUE(ExpandVariants({}, variants, error));
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(variants[0].name, "default");
    EXPECT_TRUE(variants[0].file.empty());

    // A missing file, a folder without any .json file, and one file given twice, which would
    // produce two variants of the same name.
    const std::vector<std::vector<std::string>> refused{
        {(folder.path / "missing.json").string()},
        {(folder.path / "empty").string()},
        {loose, loose},
    };
    for (const auto& given : refused) {
        // Cleared so that a message left by the previous case cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(ExpandVariants(given, variants, error)) << given.front();
        EXPECT_FALSE(error.empty());
    }
}

// Flag mistakes stop with exit code 2 and a line in words.
TEST(SimulatorFlags, RefusesBadCombinationsInWords) {
    TempFolder folder;
    const std::string out = (folder.path / "out").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The shard cases cover a number above the count, a number below 1, and text that is no
    // fraction. "nan" has its own case because it compares false with both bounds, so a plain test
    // for below 0 or above 1 would let it through.
    const std::vector<Case> cases{
        {{"--simulate", "2", "--levels", "1", "--sim-out", out, "--shard", "3/2"}, "--shard must be K/N"},
        {{"--simulate", "2", "--levels", "1", "--sim-out", out, "--shard", "0/2"}, "--shard must be K/N"},
        {{"--simulate", "2", "--levels", "1", "--sim-out", out, "--shard", "half"}, "--shard must be K/N"},
        {{"--headless", "--autoplay", "--bot-skill", "1.5"}, "--bot-skill must be a number from 0 to 1"},
        {{"--headless", "--autoplay", "--bot-skill", "-0.1"}, "--bot-skill must be a number from 0 to 1"},
        {{"--headless", "--autoplay", "--bot-skill", "nan"}, "--bot-skill must be a number from 0 to 1"},
        {{"--simulate", "0", "--levels", "1", "--sim-out", out}, "--simulate must be a whole number"},
        {{"--simulate", "2", "--levels", "1", "--sim-out", out, "--jobs", "-1"}, "--jobs must be a whole number"},
        {{"--simulate", "2", "--levels", "1"}, "needs --sim-out"},
        {{"--simulate", "2", "--sim-out", out}, "needs --levels"},
        {{"--shard", "1/2", "--headless"}, "needs --simulate"},
        {{"--headless", "--remote-config", "a.json", "--remote-config", "b.json"}, "more than once"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(RunProgram(c.args, folder.path / "flags.log", &output), 2) << c.args.back();
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}

// Player i of a study plays exactly the single bot run with --seed + i and its --bot-skill;
// the study's slices merged give the whole study's summary.
TEST(Simulator, PlayerIsASingleRunAndMergedSlicesAreTheWholeStudy) {
    TempFolder folder;
    const fs::path whole = folder.path / "whole";
    const std::vector<std::string> study{"--simulate", "3", "--levels", "1", "--seed", "11", "--jobs", "2",
                                         "--data-dir", (folder.path / "players").string()};
    // The whole study and its shards share these arguments, so they differ in nothing but the
    // output folder and the slice.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = study;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    std::string output;
    ASSERT_EQ(RunProgram(with({"--sim-out", whole.string()}), folder.path / "whole.log", &output), 0) << output;
    // gnuplot-nox is among the packages tools/install-deps.sh installs, so the charts are drawn.
    for (const char* file : {"players.csv", "summary.md", "summary_levels.csv", "summary_progress.csv",
                             "summary_players.csv", "progress.svg", "money.svg", "winrate.svg"}) {
        EXPECT_TRUE(fs::exists(whole / file)) << file;
    }

    ReportTable table;
    std::string error;
    std::ifstream csv(whole / "players.csv");
    ASSERT_TRUE(table.ReadCsv(csv, error)) << error;
    // One level per player, so three players make three rows and the row number equals the
    // player's index.
    ASSERT_EQ(table.rows(), 3u);
    const size_t player = 2;
    // Base seed 11 plus index 2. The last player is chosen because index 0 would not show whether
    // the index is added.
    EXPECT_EQ(table.Cell(player, "seed"), "13");
    const fs::path report = folder.path / "single.jsonl";
    // The skill is passed on exactly as the table spells it, so the written text must carry enough
    // digits to reproduce the same play.
    ASSERT_EQ(RunProgram({"--headless", "--autoplay", "--levels", "1", "--seed", "13", "--bot-skill",
                   table.Cell(player, "skill"), "--data-dir", (folder.path / "single").string(), "--report",
                   report.string()},
                  folder.path / "single.log"),
              0);
    std::ifstream lines(report);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    // Walks the single run's columns, so further columns in the study's table are not compared.
    for (const auto& [column, text] : FlattenReportLine(nlohmann::ordered_json::parse(line))) {
        EXPECT_EQ(table.Cell(player, column), text) << column;
    }

    // Element 0 is the flag and the shard folders follow in order; the repeated merge at the end
    // picks the first shard as element 1.
    std::vector<std::string> merge{"--merge"};
    for (const char* shard : {"1/2", "2/2"}) {
        // The first character of "1/2" or "2/2" names the folder, since the slash would otherwise
        // make a subfolder.
        const fs::path out = folder.path / (std::string("shard-") + shard[0]);
        ASSERT_EQ(RunProgram(with({"--sim-out", out.string(), "--shard", shard}), folder.path / "shard.log", &output), 0)
            << output;
        merge.push_back(out.string());
    }
    const fs::path merged = folder.path / "merged";
    merge.insert(merge.end(), {"--sim-out", merged.string()});
    ASSERT_EQ(RunProgram(merge, folder.path / "merge.log", &output), 0) << output;
    for (const char* file : {"players.csv", "summary.md", "summary_levels.csv", "summary_players.csv"}) {
        EXPECT_EQ(ReadAll(merged / file), ReadAll(whole / file)) << file;
    }
    // A slice merged twice, or the whole study with one of its slices, would count players twice.
    EXPECT_EQ(RunProgram({"--merge", whole.string(), merge[1], "--sim-out", (folder.path / "twice").string()},
                         folder.path / "twice.log", &output),
              2);
    EXPECT_NE(output.find("merge each slice of a study once"), std::string::npos) << output;
}

}  // namespace

namespace {

// Without gnuplot on the PATH the study still writes its table and summary, says the charts
// are skipped, and succeeds.
TEST(Simulator, WithoutGnuplotTheChartsAreSkippedWithAMessage) {
    TempFolder folder;
    const char* path = std::getenv("PATH");
    // Copied before the variable is changed, because setenv may invalidate the pointer from
    // getenv. A null pointer cannot initialise a string, hence the fallback.
    const std::string savedPath = path ? path : "";
    // The child inherits this environment, and the folder named here is not created, so a search
    // of the PATH finds no gnuplot.
    setenv("PATH", (folder.path / "nothing-here").c_str(), 1);
    std::string output;
    const int code = RunProgram({"--simulate", "1", "--levels", "1", "--seed", "3", "--jobs", "1", "--sim-out",
                                 (folder.path / "out").string()},
                                folder.path / "run.log", &output);
    // Restored before the checks, so later tests in this process get the usual PATH even if one of
    // them fails.
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("gnuplot is not installed"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(folder.path / "out" / "summary_levels.csv"));
    EXPECT_FALSE(fs::exists(folder.path / "out" / "winrate.svg"));
}

}  // namespace

namespace {

// A level that never ends (here nobody plays: no bot) stops a bounded run after its own ten
// minutes of game time, not after the whole run's budget, so a stuck simulated player costs
// one level's bound.
TEST(Simulator, ALevelThatNeverEndsStopsTheRunAfterItsOwnBound) {
    TempFolder folder;
    std::string output;
    // No --autoplay is given, so level 1 gets no input. Exit code 1 sets this apart from the 2
    // that flag mistakes return.
    EXPECT_EQ(RunProgram({"--headless", "--levels", "3", "--seed", "1", "--data-dir", (folder.path / "data").string()},
                         folder.path / "run.log", &output),
              1);
    // Ten minutes are 600 seconds, so 36000 frames means 60 a second. Three levels' worth would be
    // 108000, which shows that the first level's bound ended the run.
    EXPECT_NE(output.find("only 0 of 3 levels ended within 36000 frames (level 1 did not end within ten minutes"),
              std::string::npos)
        << output;
}

}  // namespace
