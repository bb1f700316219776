// Recorded runs and their replays, through the program as a user runs it: a replay gives the
// same report byte for byte and the same save file; a damaged, cut or foreign recording and a
// used data folder are refused with a message and exit code 2.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
}

struct ProgramRun {
    int exitCode = -1;
    std::string errors;  // what the program wrote on stderr
};

// Runs the built program in its own process with `environment` before it.
ProgramRun RunProcess(const fs::path& folder, const std::string& arguments, const std::string& environment = "") {
    const fs::path log = folder / "stderr.txt";
    const std::string command = environment + " '" BF_PROGRAM "' " + arguments + " > /dev/null 2> '" + log.string() + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadBytes(log);
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Replays `recording` (with `flags` before its own, e.g. "--headless") into a new folder in
// `folder` and expects what the recorded run left in `data` and `report`: the same report and
// save file byte for byte (and the same analytics log when `analytics`). Answers the replay's
// report; a replay that fails compares nothing.
fs::path ExpectSameReplay(const std::string& flags, const fs::path& folder, const fs::path& recording,
                          const fs::path& data, const fs::path& report, bool analytics = false) {
    const fs::path replayData = folder / "replay";
    const fs::path replayReport = folder / "replay.jsonl";
    const ProgramRun replay =
        RunProcess(folder, flags + (flags.empty() ? "" : " ") + "--replay " + Quoted(recording) + " --data-dir " +
                               Quoted(replayData) + " --report " + Quoted(replayReport));
    if (replay.exitCode != 0) {
        ADD_FAILURE() << "the replay ended with exit code " << replay.exitCode << ": " << replay.errors;
        return replayReport;
    }
    EXPECT_EQ(ReadBytes(replayReport), ReadBytes(report));
    EXPECT_EQ(ReadBytes(replayData / "SaveFile.tavlo"), ReadBytes(data / "SaveFile.tavlo"));
    if (analytics) EXPECT_EQ(ReadBytes(replayData / "analytics.jsonl"), ReadBytes(data / "analytics.jsonl"));
    return replayReport;
}

// Records a headless bot run of two levels that starts from the progress a first run left,
// with its save file broken (the game falls back on the backup) and a remote configuration
// that makes the income upgrade cheap.
struct RecordedBotRun {
    testing_support::TempFolder folder;
    fs::path data = folder.path() / "data";
    fs::path report = folder.path() / "report.jsonl";
    fs::path recording = folder.path() / "run.jsonl";
    fs::path remote = folder.path() / "remote.json";

    RecordedBotRun() {
        const std::string common = "--headless --autoplay --data-dir " + Quoted(data);
        EXPECT_EQ(RunProcess(folder.path(), common + " --levels 1 --seed 3").exitCode, 0);
        EXPECT_TRUE(fs::exists(data / "SaveFile.tavlo.bak"));
        std::ofstream(data / "SaveFile.tavlo", std::ios::trunc) << "{ broken";
        std::ofstream(remote) << R"({"v0_start_upgrade_income_override_price_curve": "1,1,1"})";
        const ProgramRun recorded =
            RunProcess(folder.path(), common + " --levels 2 --seed 11 --remote-config " + Quoted(remote) +
                                          " --report " + Quoted(report) + " --record " + Quoted(recording));
        EXPECT_EQ(recorded.exitCode, 0) << recorded.errors;
    }

    ProgramRun Replay(const fs::path& into, const fs::path& replayReport, const std::string& extra = "") const {
        return RunProcess(folder.path(), "--replay " + Quoted(recording) + " --data-dir " + Quoted(into) +
                                             " --report " + Quoted(replayReport) + " " + extra);
    }
};

TEST(ReplayRun, RecordedBotRunReplaysToTheSameReportAndSaveFileWithoutTheBot) {
    RecordedBotRun run;
    const auto lines = Lines(run.report);
    ASSERT_EQ(lines.size(), 2u);
    const std::string recording = ReadBytes(run.recording);
    // The bot's touches and the recorded starting progress are in the file.
    EXPECT_NE(recording.find("\"touch\":\"down\""), std::string::npos);
    EXPECT_NE(recording.find("\"SaveFile.tavlo.bak\":\""), std::string::npos);
    EXPECT_NE(recording.find("v0_start_upgrade_income_override_price_curve"), std::string::npos);
    EXPECT_EQ(lines[0].rfind("{\"level\":2,", 0), 0u) << "the run goes on from the backup's level 2: " << lines[0];

    const fs::path replayData = run.folder.path() / "replay";
    const fs::path replayReport = run.folder.path() / "replay.jsonl";
    const ProgramRun replay = run.Replay(replayData, replayReport);
    ASSERT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_EQ(ReadBytes(replayReport), ReadBytes(run.report));
    EXPECT_EQ(ReadBytes(replayData / "SaveFile.tavlo"), ReadBytes(run.data / "SaveFile.tavlo"));
    EXPECT_EQ(ReadBytes(replayData / "CosmeticSaveFile.tavlo"), ReadBytes(run.data / "CosmeticSaveFile.tavlo"));

    // The replay takes its flags from the recording: the bot may not be asked for.
    const ProgramRun withBot = run.Replay(run.folder.path() / "bot", replayReport, "--autoplay");
    EXPECT_EQ(withBot.exitCode, 2);
    EXPECT_NE(withBot.errors.find("--autoplay cannot be used with --replay"), std::string::npos) << withBot.errors;
}

uint64_t Fnv1a(const std::vector<std::string>& lines) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string& line : lines) {
        for (unsigned char c : line + "\n") {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

// Replaces the closing line with one that fits the lines before it (a file someone edited
// with care, not a damaged one).
std::vector<std::string> Resigned(std::vector<std::string> lines) {
    lines.pop_back();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(lines)));
    const std::string frames = "\"frames\":";
    lines.push_back(std::string("{\"end\":{\"fnv1a\":\"") + hash + "\"," + frames + "999999,\"lines\":" +
                    std::to_string(lines.size()) + "}}");
    return lines;
}

TEST(ReplayRun, DamagedForeignOrCutRecordingsAndUsedFoldersAreRefused) {
    RecordedBotRun run;
    const std::vector<std::string> lines = Lines(run.recording);
    ASSERT_GT(lines.size(), 4u);
    auto replaced = [&](size_t index, const std::string& from, const std::string& to) {
        std::vector<std::string> changed = lines;
        const size_t at = changed[index].find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) changed[index].replace(at, from.size(), to);
        return changed;
    };
    std::vector<std::string> cut(lines.begin(), lines.end() - 1);
    std::vector<std::string> garbled = lines;
    garbled[2] = garbled[2].substr(0, garbled[2].size() / 2);
    // A touch moved on the screen: every line still reads well, only the checksum tells.
    std::vector<std::string> moved = lines;
    for (std::string& line : moved) {
        if (line.find("\"touch\":") == std::string::npos) continue;
        line.insert(line.find("\"y\":") + 4, "1");
        break;
    }

    struct Case {
        const char* what;
        std::vector<std::string> file;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"another version", replaced(0, "\"version\":\"", "\"version\":\"9."), "a replay needs the version that recorded it"},
        {"another format", replaced(0, "\"bouncefold_record\":1", "\"bouncefold_record\":7"), "of format 7"},
        {"cut short", cut, "cut short"},
        {"half a line", garbled, "not a JSON object"},
        {"a moved touch", moved, "checksum does not match"},
        {"not a recording", {"{\"level\":1}"}, "does not start with a recording's header"},
        {"empty", {}, "empty"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const fs::path file = run.folder.path() / ("case" + std::to_string(i) + ".jsonl");
        WriteLines(file, cases[i].file);
        const ProgramRun replay = RunProcess(run.folder.path(), "--replay " + Quoted(file) + " --data-dir " +
                                                             Quoted(run.folder.path() / ("into" + std::to_string(i))));
        EXPECT_EQ(replay.exitCode, 2) << cases[i].what;
        EXPECT_NE(replay.errors.find(cases[i].message), std::string::npos) << cases[i].what << ": " << replay.errors;
    }

    // Someone's progress is never overwritten: the folder must be new or empty.
    const ProgramRun used = run.Replay(run.data, run.folder.path() / "r.jsonl");
    EXPECT_EQ(used.exitCode, 2);
    EXPECT_NE(used.errors.find("is not empty"), std::string::npos) << used.errors;
    const ProgramRun noFolder = RunProcess(run.folder.path(), "--replay " + Quoted(run.recording));
    EXPECT_EQ(noFolder.exitCode, 2);
    EXPECT_NE(noFolder.errors.find("--replay needs --data-dir"), std::string::npos) << noFolder.errors;
}

// A well-formed recording whose run no longer goes the recorded way (here the advertisement
// outcome was edited) stops with a message instead of passing for a faithful replay.
TEST(ReplayRun, AReplayThatGoesAnotherWayStopsWithAMessage) {
    RecordedBotRun run;
    std::vector<std::string> lines = Lines(run.recording);
    ASSERT_NE(lines[0].find("\"ads\":\"finished\""), std::string::npos);
    ASSERT_NE(ReadBytes(run.recording).find("\"ad\":\"rewarded\""), std::string::npos)
        << "the recorded run watched no rewarded advertisement";
    lines[0].replace(lines[0].find("\"ads\":\"finished\""), 16, "\"ads\":\"skipped\"");
    const fs::path edited = run.folder.path() / "edited.jsonl";
    WriteLines(edited, Resigned(lines));
    const ProgramRun replay = RunProcess(run.folder.path(), "--replay " + Quoted(edited) + " --data-dir " +
                                                         Quoted(run.folder.path() / "into"));
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_NE(replay.errors.find("the replay went another way than the recording"), std::string::npos)
        << replay.errors;
}

// A windowed run steps by the wall clock; its replay, headless, steps by the recorded times
// and gets the recorded touches, so it ends in the same state: the same report line of the
// level it played to its end, the same save file and analytics log. The ball runs at 2.5
// times its speed so the level (bonus stage, rewarded views and end screens included) takes
// about 20 s of the window's clock; the frame bound only stops a run that goes wrong. The
// offscreen window does not wait for vertical sync, so a fast machine draws a frame in 1-2 ms:
// the bound leaves room for 20 s of clock at that rate (7200 frames ran out at 15 s).
TEST(ReplayRun, WindowedRunReplaysHeadlessToTheSameReport) {
    testing_support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path report = folder.path() / "report.jsonl";
    const fs::path recording = folder.path() / "run.jsonl";
    const fs::path remote = folder.path() / "fast.json";
    std::ofstream(remote) << R"({"v0_player_start_move_speed": "40"})";
    const ProgramRun recorded = RunProcess(folder.path(),
                                    "--autoplay --levels 1 --frames 40000 --seed 4 --remote-config " + Quoted(remote) +
                                        " --data-dir " + Quoted(data) + " --report " + Quoted(report) +
                                        " --record " + Quoted(recording),
                                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    if (recorded.errors.find("running headless") != std::string::npos) GTEST_SKIP() << "no offscreen video here";
    const auto reported = Lines(report);
    ASSERT_EQ(reported.size(), 1u) << "the level did not end within the frame bound";
    EXPECT_NE(reported[0].find("\"walls_broken\":"), std::string::npos) << reported[0];
    const auto lines = Lines(recording);
    ASSERT_NE(lines[0].find("\"windowed\":true"), std::string::npos) << lines[0];
    int steps = 0;
    for (const std::string& line : lines) steps += line.find("\"dt\":") != std::string::npos ? 1 : 0;
    EXPECT_GT(steps, 1) << "a windowed run's steps follow the wall clock";
    EXPECT_NE(ReadBytes(recording).find("\"touch\":\"down\""), std::string::npos);

    ExpectSameReplay("--headless", folder.path(), recording, data, report, /*analytics=*/true);
}

}  // namespace

namespace {

// A run recorded without --seed draws a seed of its own and writes it down; its replay (the
// bot's touches included) comes out the same.
TEST(ReplayRun, AnUnseededRecordingCarriesTheSeedItDrew) {
    testing_support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path recording = folder.path() / "run.jsonl";
    const fs::path report = folder.path() / "report.jsonl";
    const ProgramRun recorded = RunProcess(folder.path(), "--headless --autoplay --levels 1 --data-dir " + Quoted(data) +
                                                              " --report " + Quoted(report) + " --record " +
                                                              Quoted(recording));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    const auto lines = Lines(recording);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("\"seed\":"), std::string::npos) << lines[0];
    EXPECT_EQ(Lines(ExpectSameReplay("", folder.path(), recording, data, report)).size(), 1u);
}

}  // namespace

namespace {

// The player decides on the placeholder (--ads player) and SKIPs: the bot presses SKIP on every
// rewarded view. The skipped views pay nothing, and the recorded SKIP presses replay to the
// same outcome, report and save file.
TEST(ReplayRun, ASkippedRewardedViewPaysNothingAndReplaysTheSame) {
    testing_support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path report = folder.path() / "report.jsonl";
    const fs::path recording = folder.path() / "run.jsonl";
    const ProgramRun recorded = RunProcess(folder.path(), "--headless --autoplay --ads player --levels 1 --seed 7 --data-dir " +
                                                              Quoted(data) + " --report " + Quoted(report) +
                                                              " --record " + Quoted(recording));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    const std::string written = ReadBytes(recording);
    EXPECT_NE(written.find("\"ads\":\"player\""), std::string::npos);
    EXPECT_NE(written.find("\"ad\":\"rewarded\",\"f\":"), std::string::npos) << "no rewarded view was offered";
    EXPECT_EQ(written.find("\"result\":\"finished\""), std::string::npos) << "a view was watched to the end";

    const auto lines = Lines(report);
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json line = nlohmann::json::parse(lines[0]);
    EXPECT_GE(line["ads"]["rewarded_offered"].get<int>(), 1);
    EXPECT_EQ(line["ads"]["rewarded_finished"].get<int>(), 0);
    EXPECT_EQ(line["ads"]["rewards_granted"].get<int>(), 0);
    EXPECT_TRUE(line["spin_multiplier"].is_null()) << "the wheel paid for a skipped view";
    EXPECT_EQ(line["money_total"].get<int>(), line["money_earned"].get<int>() - line["money_spent"].get<int>());

    ExpectSameReplay("", folder.path(), recording, data, report);
}

}  // namespace
