// The review prompt in a bot run: at the second completed level the card opens, the bot closes
// it as a player would, the flag is saved and play goes on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/run_program.h"
#include "support/temp_folder.h"

namespace {

// Plays the same seeded three-level bot run in both tests, then judges it by the files it leaves
// in a temporary folder. The tests run the game in process and require exit code 0 before reading
// anything back. The first pairs the analytics log with the level report and the stored level; the
// second follows the review card through the log into the save file. JSON lines are parsed one by
// one, so a malformed line throws and fails the test, while a missing file yields an empty list.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(PublisherEventsRun, LevelEventsCarryTheirLevelAndTheBonusResult) {
    testing_support::TempFolder folder;
    const auto data = folder.path() / "data";
    ASSERT_EQ(e2e_support::RunProgram({"--headless", "--autoplay", "--levels", "3", "--seed", "7", "--data-dir",
                                       data.string(), "--report", (folder.path() / "r.jsonl").string()}),
              0);
    const auto report = JsonLines(folder.path() / "r.jsonl");
    std::vector<std::string> levelEvents;
    // Index into the report, moved on by completed levels alone, so the second "level_completed"
    // event is checked against the second report line whatever other events lie between.
    size_t line = 0;
    for (const auto& event : JsonLines(data / "analytics.jsonl")) {
        const std::string name = event["event"];
        // A search anchored at position 0 is a prefix test: "level_started" gives 0, a name
        // without the prefix gives npos.
        if (name.rfind("level_", 0) != 0) {
            EXPECT_TRUE(event.contains("level") || name == "attribution" || name == "review_flow") << event.dump();
            continue;
        }
        levelEvents.push_back(name + " " + event["level"].dump());
        if (name == "level_completed") {
            ASSERT_LT(line, report.size());
            EXPECT_EQ(event["score"], event["Score"]);
            EXPECT_EQ(event["score"], report[line]["number_level_at_bonus"]) << "the ball's level entering the bonus";
            EXPECT_TRUE(event["distance"].is_number());
            ++line;
        }
    }
    EXPECT_EQ(levelEvents, (std::vector<std::string>{"level_started 1", "level_completed 1", "level_started 2",
                                                     "level_completed 2", "level_started 3", "level_completed 3"}));
    const auto settings = nlohmann::json::parse(std::ifstream(data / "settings.json"));
    EXPECT_EQ(settings["CURRENT_LEVEL"], 3);
}

TEST(ReviewRun, TheBotClosesTheReviewCardAndTheFlagIsSaved) {
    testing_support::TempFolder folder;
    const auto data = folder.path() / "data";
    ASSERT_EQ(e2e_support::RunProgram({"--headless", "--autoplay", "--levels", "3", "--seed", "7", "--data-dir",
                                       data.string(), "--report", (folder.path() / "r.jsonl").string()}),
              0);
    const std::vector<nlohmann::json> events = JsonLines(data / "analytics.jsonl");
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < events.size(); ++i) {
            // The first match wins, and its position stands for time because the log is read in
            // file order.
            if (events[i]["event"] == name) return static_cast<int>(i);
        }
        return -1;
    };
    const int prompt = at("rate_us");
    const int flow = at("review_flow");
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(events[prompt]["level"], 2);
    // Also guards the index below: a missing event gives -1, which cannot exceed the prompt's
    // position.
    ASSERT_GT(flow, prompt) << "the card was closed";
    EXPECT_EQ(events[flow]["stars"], 0) << "the bot says \"Not now\"";

    std::ifstream saveFile(data / "SaveFile.tavlo");
    std::string save((std::istreambuf_iterator<char>(saveFile)), std::istreambuf_iterator<char>());
    if (save.rfind("\xEF\xBB\xBF", 0) == 0) save.erase(0, 3);
    const auto record = nlohmann::json::parse(save);
    EXPECT_TRUE(record["ratingPopupShown"].get<bool>());
    EXPECT_FALSE(record["ratingPopupShownSecondTime"].get<bool>());
}

}  // namespace
