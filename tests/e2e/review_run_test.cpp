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

TEST(ReviewRun, TheBotClosesTheReviewCardAndTheFlagIsSaved) {
    testing_support::TempFolder folder;
    const auto data = folder.path() / "data";
    ASSERT_EQ(e2e_support::RunProgram({"--headless", "--autoplay", "--levels", "3", "--seed", "7", "--data-dir",
                                       data.string(), "--report", (folder.path() / "r.jsonl").string()}),
              0);
    std::vector<nlohmann::json> events;
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) events.push_back(nlohmann::json::parse(line));
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i]["event"] == name) return static_cast<int>(i);
        }
        return -1;
    };
    const int prompt = at("rate_us");
    const int flow = at("review_flow");
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(events[prompt]["level"], 2);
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
