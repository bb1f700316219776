// The program as a user runs it: flags, report file, determinism.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/run_program.h"
#include "support/temp_folder.h"

namespace {

// Runs the program with chosen flags in temporary folders and checks exit codes, report lines and
// saved files; the number rules are tested on bouncefold_app::Parse directly, without a game.
// RunProcess goes through the shell, so paths are quoted by its callers, while RunProgram takes a
// list of arguments. Lines gives the report as raw text, which is either compared as it stands or
// parsed line by line as JSON. RunWithSpending gathers one bot run's report and save, and the
// money checks then follow the lines in order, each total building on the one before.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using e2e_support::RunProgram;

// Runs the built program in its own process; answers its exit status.
int RunProcess(const std::string& arguments) {
    // The quotes keep a program path with spaces as one shell word. Only standard output is
    // dropped, so error messages still reach the test log.
    std::string command = "'";
    command.append(BF_PROGRAM).append("' ").append(arguments).append(" > /dev/null");
    const int status = std::system(command.c_str());
    // Exit statuses run from 0 to 255, so -1 cannot be mistaken for one a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each run gets its own data folder, because progress left by the first would change where the
// second starts. The reports are compared as text, so key order and number formatting must match
// too.
TEST(ProgramRun, SameSeedAndFlagsGiveIdenticalReports) {
    testing_support::TempFolder a, b;
    const auto reportA = a.path() / "report.jsonl";
    const auto reportB = b.path() / "report.jsonl";
    const std::string flags = "--headless --autoplay --levels 3 --seed 7";
    ASSERT_EQ(RunProcess(flags + " --data-dir '" + (a.path() / "data").string() + "' --report '" +
                         reportA.string() + "'"),
              0);
    ASSERT_EQ(RunProcess(flags + " --data-dir '" + (b.path() / "data").string() + "' --report '" +
                         reportB.string() + "'"),
              0);
    const auto linesA = Lines(reportA);
    ASSERT_EQ(linesA.size(), 3u);
    EXPECT_EQ(linesA, Lines(reportB));
    // rfind with position 0 can only match at the start, so this is a prefix test. It fixes the
    // order of the first keys and shows that level counts from 1 while index counts from 0.
    EXPECT_EQ(linesA[0].rfind("{\"level\":1,\"index\":0,\"random\":false,\"result\":", 0), 0u) << linesA[0];
}

// Every count follows one rule (1 to 2^31-1) and the seed another (0 to 2^64-1); a refusal
// says so in words and never prints a number the user did not write.
TEST(ProgramRun, CountsAndSeedFollowOneRule) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // Each entry holds the flag first and its value second, which the messages below rely on. The
    // values sit on both sides of the limits: 2147483647 passes and 2147483648 does not;
    // 18446744073709551615 passes as a seed and one more does not. 99999999999999999999 does not
    // fit in 64 bits at all, so it must be caught while reading the digits, not by a range check
    // on a wrapped result.
    const std::vector<Case> cases = {
        {{"--levels", "1"}, true},
        {{"--levels", "2147483647"}, true},
        {{"--frames", "2147483647"}, true},
        {{"--levels", "0"}, false},
        {{"--frames", "0"}, false},
        {{"--levels", "2147483648"}, false},
        {{"--frames", "99999999999999999999"}, false},
        {{"--levels", "99999999999"}, false},
        {{"--frames", "abc"}, false},
        {{"--frames", "1.5"}, false},
        {{"--levels", "+3"}, false},
        {{"--levels", " 3"}, false},
        {{"--seed", "0"}, true},
        {{"--seed", "18446744073709551615"}, true},
        {{"--seed", "18446744073709551616"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "1e3"}, false},
        {{"--data-dir", ""}, false},
        {{"--report", ""}, false},
    };
    for (const Case& c : cases) {
        // Parse takes writable char pointers, so the constant case is copied. The pointers in argv
        // stay valid only while args is left unchanged.
        std::vector<std::string> args = c.args;
        std::vector<char*> argv;
        static std::string name = "bouncefold";
        argv.push_back(name.data());
        for (auto& a : args) argv.push_back(a.data());
        // Calling Parse alone lets the largest counts be accepted without playing that many levels
        // or frames.
        const auto parsed = bouncefold_app::Parse(static_cast<int>(argv.size()), argv.data());
        const std::string shown = c.args[0] + " '" + c.args[1] + "'";
        EXPECT_EQ(parsed.options.has_value(), c.accepted) << shown << ": " << parsed.message;
        // The checks below are about the refusal message, which an accepted value does not need.
        if (c.accepted) continue;
        EXPECT_EQ(parsed.exitCode, 2) << shown;
        EXPECT_NE(parsed.message.find(c.args[0]), std::string::npos) << parsed.message;
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        // None of the values above contains these digits, so finding them would mean the message
        // printed a number the user did not write.
        EXPECT_EQ(parsed.message.find("1797"), std::string::npos) << parsed.message;
        EXPECT_LT(parsed.message.size(), 160u) << parsed.message;
    }
}

// A report that cannot be written is a failed run, not a success with the report lost.
TEST(ProgramRun, UnwritableReportIsAnError) {
    testing_support::TempFolder folder;
    // On Linux /dev/full opens normally and fails on writing, so the error appears only once the
    // report is written. That gives 1, unlike a report path that cannot be opened, which gives 2
    // in the next test.
    EXPECT_EQ(RunProgram({"--headless", "--autoplay", "--levels", "1", "--seed", "3", "--data-dir",
                          folder.path().string(), "--report", "/dev/full"}),
              1);
}

// Covers refusals that all end with 2: values out of range, unknown flags, flags that clash and
// files that cannot be opened. Where a run could otherwise start, --frames 1 keeps it short.
TEST(ProgramRun, BadFlagsAndFilesAreOneLineErrors) {
    testing_support::TempFolder folder;
    EXPECT_EQ(RunProgram({"--levels", "0"}), 2);
    EXPECT_EQ(RunProgram({"--no-such-flag"}), 2);
    EXPECT_EQ(RunProgram({"--ads", "sometimes"}), 2);
    // The capital letter matters: the values of --ads are matched by case.
    EXPECT_EQ(RunProgram({"--ads", "Finished"}), 2);
    EXPECT_EQ(RunProgram({"--headless", "--screenshot", "x.png"}), 2);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--data-dir", folder.path().string(), "--remote-config",
                          (folder.path() / "missing.json").string()}),
              2);
    // The parent folders do not exist, and the program is expected to refuse the path, not create
    // them.
    EXPECT_EQ(RunProgram({"--headless", "--frames", "1", "--data-dir", folder.path().string(), "--report",
                          (folder.path() / "no" / "such" / "dir" / "r.jsonl").string()}),
              2);
}

// --check-config answers 0 for a clean file, 1 when it found problems and 2 for a file it
// cannot read, and never starts the game (no progress file appears).
TEST(ProgramRun, TheConfigurationCheckAnswersByExitCode) {
    testing_support::TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        const auto path = folder.path() / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to the program.
        std::ofstream(path) << text;
        return path.string();
    };
    const std::string dataDir = (folder.path() / "data").string();
    EXPECT_EQ(RunProgram({"--check-config", write("clean.json", R"({"v0_enable_fog": "false"})"), "--data-dir",
                          dataDir}),
              0);
    // This file is valid JSON with a misspelt key, so it is read and gives 1 for a problem found.
    // The lone brace below cannot be parsed and gives 2.
    EXPECT_EQ(RunProgram({"--check-config", write("typo.json", R"({"v0_enable_fgo": "false"})")}), 1);
    EXPECT_EQ(RunProgram({"--check-config", write("broken.json", "{")}), 2);
    EXPECT_EQ(RunProgram({"--check-config", (folder.path() / "missing.json").string()}), 2);
    EXPECT_EQ(RunProgram({"--check-config", ""}), 2);
    // Looks in the folder given to the clean check, the one call above that names a data folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "SaveFile.tavlo"));
}

// --mode race: two races played by the bot, their lines with places, the race progress kept
// in the settings store; with the game modes switched off remotely the race refuses to start.
TEST(ProgramRun, TheRaceModePlaysRacesAndKeepsItsProgress) {
    testing_support::TempFolder folder;
    const auto report = folder.path() / "race.jsonl";
    const auto data = folder.path() / "data";
    EXPECT_EQ(RunProcess("--headless --autoplay --mode race --levels 2 --seed 7 --data-dir '" + data.string() +
                         "' --report '" + report.string() + "'"),
              0);
    const auto lines = Lines(report);
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["mode"], "race");
        EXPECT_EQ(line["level"], static_cast<int>(i) + 1);
        EXPECT_EQ(line["index"], static_cast<int>(i));
        // Only a won race has a place, from 1 to the number of racers; otherwise the field must be
        // present and null, not 0 or left out.
        if (line["result"] == "win") {
            EXPECT_GE(line["place"].get<int>(), 1);
            EXPECT_LE(line["place"].get<int>(), line["racers"].get<int>());
        } else {
            EXPECT_TRUE(line["place"].is_null());
        }
    }
    std::ifstream in(data / "settings.json");
    // A missing or malformed file gives a discarded value here, and calling value() on it below
    // throws, which fails the test.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    int won = 0;
    for (const std::string& line : lines) won += nlohmann::json::parse(line)["result"] == "win" ? 1 : 0;
    // RaceLevel counts wins, not races played: one win and one loss give 1. The default of -1 can
    // never equal a count of wins, so a missing key fails even when no race was won.
    EXPECT_EQ(settings.value("RaceLevel", -1), won);

    const auto off = folder.path() / "off.json";
    std::ofstream(off) << R"({"gm_enable_game_modes_system": "false"})";
    // The data folder of the races above is used again, so the switch in off.json is what differs
    // and must cause the refusal.
    EXPECT_EQ(RunProgram({"--headless", "--autoplay", "--mode", "race", "--levels", "1", "--data-dir", data.string(),
                          "--remote-config", off.string()}),
              2);
    EXPECT_EQ(RunProgram({"--mode", "bonus"}), 2);
}

// With single play on, the win screen's next button leaves the race for the main game: the
// report follows into the other scene, its lines switch mode and the money adds up across.
TEST(ProgramRun, ASinglePlayRaceHandsOverToTheMainGameInOneReport) {
    testing_support::TempFolder folder;
    const auto report = folder.path() / "report.jsonl";
    const auto data = folder.path() / "data";
    // An ofstream does not create folders, so the data folder has to exist before the
    // configuration is written into it.
    std::filesystem::create_directories(data);
    // No --remote-config flag is passed below; the program has to find this file in its data
    // folder for the handover to happen.
    std::ofstream(data / "remote-config.json") << R"({"gm_enable_single_play": "true"})";
    EXPECT_EQ(RunProcess("--headless --autoplay --mode race --levels 2 --seed 7 --data-dir '" + data.string() +
                         "' --report '" + report.string() + "'"),
              0);
    const auto lines = Lines(report);
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json race = nlohmann::json::parse(lines[0]);
    const nlohmann::json main = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(race["mode"], "race");
    EXPECT_EQ(main["mode"], "main");
    // The main game counts its own levels, so its first line is level 1 although a race came
    // before it.
    EXPECT_EQ(main["level"], 1);
    // The folder is new and the race is the first line, so no earlier money enters the total.
    EXPECT_EQ(race["money_total"], race["money_earned"].get<int64_t>() - race["money_spent"].get<int64_t>());
    EXPECT_EQ(main["money_total"].get<int64_t>(), race["money_total"].get<int64_t>() +
                                                      main["money_earned"].get<int64_t>() -
                                                      main["money_spent"].get<int64_t>());
}

}  // namespace

namespace {

struct SpendRun {
    std::vector<nlohmann::json> lines;
    // Holds a discarded value when the save is missing or malformed, so check is_object() before
    // reading keys.
    nlohmann::json saved;
};

SpendRun RunWithSpending(const std::string& spend, int levels) {
    testing_support::TempFolder folder;
    const auto report = folder.path() / "report.jsonl";
    const auto data = folder.path() / "data";
    EXPECT_EQ(RunProcess("--headless --autoplay --levels " + std::to_string(levels) + " --seed 7 --bot-spend " +
                         spend + " --data-dir '" + data.string() + "' --report '" + report.string() + "'"),
              0);
    SpendRun run;
    for (const std::string& line : Lines(report)) run.lines.push_back(nlohmann::json::parse(line));
    std::ifstream in(data / "SaveFile.tavlo");
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    run.saved = nlohmann::json::parse(text, nullptr, false);
    return run;
}

// The bot's spending: with "cheapest" it takes the gifts and buys start upgrades, the start
// number level follows the Level upgrade and the save agrees with the last line; with "none"
// nothing is ever spent. On every line the money adds up.
TEST(ProgramRun, TheBotsSpendingShowsInTheReportAndTheSave) {
    // Held as std::string so that the comparisons with "cheapest" and "none" compare text, not
    // pointers.
    for (const std::string spend : {"cheapest", "none"}) {
        SCOPED_TRACE(spend);
        const SpendRun run = RunWithSpending(spend, 4);
        ASSERT_EQ(run.lines.size(), 4u);
        // Starts at 0 because the run begins in a new folder with no money. From then on, a
        // previous total of 100 with 50 earned and 30 spent must give 120.
        int64_t previous = 0;
        int64_t spent = 0;
        for (const nlohmann::json& line : run.lines) {
            const int64_t total = line["money_total"];
            EXPECT_EQ(total, previous + line["money_earned"].get<int64_t>() - line["money_spent"].get<int64_t>());
            previous = total;
            spent += line["money_spent"].get<int64_t>();
            // The start screen's mini offer (10 extra start levels for one view) is taken when
            // the bot spends and declined when it does not.
            const nlohmann::json& shown = line["offers_shown"];
            const bool miniOffer = std::find(shown.begin(), shown.end(), "MiniOffer") != shown.end();
            EXPECT_TRUE(miniOffer);
            // The ten levels count only when the offer was both shown and taken. With "cheapest"
            // and a Level upgrade of 2 the start is 3 + 2 + 10 = 15; with "none" it is 3 + 0 + 0 =
            // 3.
            const int fromOffer = spend == "cheapest" && miniOffer ? 10 : 0;
            EXPECT_EQ(line["number_level_start"].get<int>(), 3 + line["upgrades"]["Level"].get<int>() + fromOffer)
                << "the ball starts 3 up, plus one per Level upgrade, plus the mini offer's levels";
            if (spend == "none") {
                EXPECT_EQ(line["offers_accepted"], 0) << "every offer is declined";
            } else {
                EXPECT_GE(line["offers_accepted"].get<int>(), 1);
                EXPECT_LE(line["offers_accepted"].get<int>(), static_cast<int>(shown.size()));
            }
        }
        // back() needs a line to exist, which the check for four lines above ensures.
        const nlohmann::json& last = run.lines.back();
        ASSERT_TRUE(run.saved.is_object());
        // The save uses other names than the report: score is the money total, and
        // startUpgradeLevelValueLevel is the Level upgrade.
        EXPECT_EQ(run.saved["score"], last["money_total"]);
        EXPECT_EQ(run.saved["startUpgradeIncomeLevel"], last["upgrades"]["Income"]);
        EXPECT_EQ(run.saved["startUpgradeLevelValueLevel"], last["upgrades"]["Level"]);
        EXPECT_EQ(run.saved["endUpgradeShieldLevel"], last["upgrades"]["Shield"]);
        EXPECT_EQ(run.saved["endUpgradePowerLevel"], last["upgrades"]["Power"]);
        if (spend == "none") {
            EXPECT_EQ(spent, 0);
            EXPECT_EQ(last["upgrades"]["Income"], 0);
            EXPECT_EQ(last["upgrades"]["Level"], 0);
        } else {
            EXPECT_GT(spent, 0);
            EXPECT_GE(last["upgrades"]["Income"].get<int>(), 1);
            EXPECT_GE(last["upgrades"]["Level"].get<int>(), 2) << "the gift and at least one purchase";
        }
    }
}

}  // namespace
