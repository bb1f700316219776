// The program with the studio's event service: a loopback receiver started by the test gets
// the level events of a bot run; a receiver that is missing or never answers changes nothing
// in play; bad settings are refused as the flags table says.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/run_program.h"
#include "support/loopback_receiver.h"
#include "support/temp_folder.h"

namespace {

using testing_support::LoopbackReceiver;

// A file that cannot be opened reads as an empty string, so two missing reports would compare
// equal; callers have to rule out empty text themselves.
std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using e2e_support::RunProgram;

// Runs the built program in its own process with its stderr kept in `errors`.
int RunProcessKeepingErrors(const std::string& arguments, const std::filesystem::path& errors) {
    // The program path and the errors path are quoted here, but `arguments` goes to the shell as
    // it is, so callers quote the paths they put in it. The redirect empties the errors file at
    // each run, so a later read sees the last run's stderr alone.
    const std::string command = "'" + std::string(BF_PROGRAM) + "' " + arguments + " > /dev/null 2> '" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // std::system answers a wait status, not an exit code: on Linux exit code 2 arrives as 512 and
    // has to be unpacked. A process that did not end normally gives -1, which no expected exit
    // code equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One temporary folder per test holds the settings, the data folders and the reports. They are
// told apart by name, so runs in one test share no saved progress as long as their names differ.
class StudioRun : public ::testing::Test {
protected:
    // Each call overwrites the same file, so call it just before the run that needs it. The
    // temporary stream closes at the end of its statement, which puts the whole text on disk
    // before the path is handed out.
    std::string WriteSettings(const std::string& host, const std::string& key = "key-1") {
        const auto file = folder.path() / "studio-config.json";
        std::ofstream(file) << nlohmann::json{{"host", host}, {"appId", "app-1"}, {"authorizationKey", key}}.dump();
        return file.string();
    }
    std::string DataDir(const std::string& name) { return (folder.path() / name).string(); }
    // The seed is fixed, so runs with the same number of levels can be compared report against
    // report. The report lies beside the data folder, as `<dataName>.jsonl`, where Report looks
    // for it.
    std::vector<std::string> BotRun(const std::string& dataName, int levels) {
        return {"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", "7", "--data-dir",
                DataDir(dataName), "--report", (folder.path() / (dataName + ".jsonl")).string()};
    }
    std::string Report(const std::string& dataName) { return ReadWholeFile(folder.path() / (dataName + ".jsonl")); }

    testing_support::TempFolder folder;
};

TEST_F(StudioRun, FiveBotLevelsPostTheEventsOfEveryLevelWithItsNumber) {
    LoopbackReceiver receiver;
    auto args = BotRun("data", 5);
    args.insert(args.end(), {"--studio-config", WriteSettings(receiver.url())});
    ASSERT_EQ(RunProgram(args), 0);

    std::map<int, std::vector<std::string>> eventsByLevel;
    int playTimePosts = 0;
    for (const auto& request : receiver.requests()) {
        // The key reaches the header just as WriteSettings stored it by default. A request without
        // the header makes `at` throw, which also fails the test.
        EXPECT_EQ(request.headers.at("Authorization"), "Basic key-1");
        if (request.path == "/api/installations/player_play_time") {
            ++playTimePosts;
            continue;
        }
        ASSERT_EQ(request.path, "/api/installations/level_event_occured");
        const auto body = nlohmann::json::parse(request.body);
        // One post may carry several events. Each text starts with the event's name, so
        // "level_started#!!#..." is kept as "level_started"; a text without the separator is kept
        // whole.
        for (const auto& text : body["OneTimeEvents"]) {
            const std::string event = text.get<std::string>();
            eventsByLevel[body["Level"].get<int>()].push_back(event.substr(0, event.find("#!!#")));
        }
    }
    // Checked before the loop because operator[] below would add a missing level as an empty
    // entry. Five entries, with levels 1 to 5 each found filled, also leave no room for events
    // under another number.
    ASSERT_EQ(eventsByLevel.size(), 5u);
    // Batches sent close together in wall time may arrive in either order: count, not sequence.
    for (int level = 1; level <= 5; ++level) {
        const auto& events = eventsByLevel[level];
        const auto count = [&](const char* name) { return std::count(events.begin(), events.end(), name); };
        EXPECT_EQ(count("level_started"), 1) << "level " << level;
        // The bot may win or lose a level, so the two endings are counted together.
        EXPECT_EQ(count("level_completed") + count("level_failed"), 1) << "level " << level;
        // With one start and one ending already counted, a size of two shuts out any other event.
        EXPECT_EQ(events.size(), 2u) << "level " << level;
    }
    EXPECT_EQ(playTimePosts, 1) << "the stretch of play ends with the program";
}

TEST_F(StudioRun, AMissingOrSilentReceiverChangesNothingInPlay) {
    ASSERT_EQ(RunProgram(BotRun("plain", 3)), 0);
    LoopbackReceiver silent(/*silent=*/true);
    auto toSilent = BotRun("silent", 3);
    toSilent.insert(toSilent.end(), {"--studio-config", WriteSettings(silent.url())});
    ASSERT_EQ(RunProgram(toSilent), 0);
    auto toNobody = BotRun("nobody", 3);
    toNobody.insert(toNobody.end(), {"--studio-config", WriteSettings(silent.RefusingUrl())});
    ASSERT_EQ(RunProgram(toNobody), 0);

    // Without this, three runs that wrote no report at all would pass the comparisons below.
    EXPECT_FALSE(Report("plain").empty());
    EXPECT_EQ(Report("silent"), Report("plain"));
    EXPECT_EQ(Report("nobody"), Report("plain"));
    // Shows that the silent run really tried to send; equal reports alone would also come from a
    // program that never used its settings.
    EXPECT_FALSE(silent.requests().empty()) << "the silent receiver was reached";
}

TEST_F(StudioRun, BadSettingsAreRefusedWithoutShowingTheKey) {
    const auto errors = folder.path() / "errors.txt";
    // Run through the shell so that stderr can be read, hence the quotes around the folder. The
    // frame limit ends a run that is not refused.
    const std::string base = "--headless --frames 2 --data-dir '" + DataDir("bad") + "'";
    // --studio-config: exit 2 and one line saying why.
    struct Case {
        std::string file;
        const char* reason;
    };
    const Case cases[] = {
        {WriteSettings("http://api.studio.example", "s3cret-key"), "https://"},
        {(folder.path() / "absent.json").string(), "no such file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunProcessKeepingErrors(base + " --studio-config '" + c.file + "'", errors), 2) << c.file;
        const std::string text = ReadWholeFile(errors);
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        // Looks for the start of the key only, so a shortened key in the message is caught too.
        EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    }
    // studio.json in the data folder: one warning, and the game plays on.
    std::filesystem::create_directories(DataDir("bad"));
    // The same unacceptable host, now in the data folder and without --studio-config on the
    // command line: here it must not stop the program, so exit code 0 is expected instead of 2.
    std::ofstream(std::filesystem::path(DataDir("bad")) / "studio.json")
        << R"({"host":"http://api.studio.example","authorizationKey":"s3cret-key"})";
    EXPECT_EQ(RunProcessKeepingErrors(base, errors), 0);
    const std::string text = ReadWholeFile(errors);
    EXPECT_NE(text.find("warning: studio settings"), std::string::npos) << text;
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
}

}  // namespace
