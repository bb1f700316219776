// The offers as a bot run meets them: with every level-start roll passing and the start-level
// offer weighted in, each line shows its popups by name, the save's last generic-offer level
// and game-modes flag agree with what was shown, and a bot that spends nothing declines all.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

// Starts the built program headless through the shell and judges it by the files it leaves. RunBot
// writes a remote configuration into a new temporary folder, waits for the process, then copies
// the parsed report and save into an OffersRun, so the results do not depend on the folder, whose
// object ends with the call. The tests compare the lines with each other and with the save. The
// fixed seed keeps the popups they expect repeatable.
struct OffersRun {
    std::vector<nlohmann::json> lines;
    nlohmann::json saved;
};

OffersRun RunBot(const std::string& spend, int levels) {
    testing_support::TempFolder folder;
    const auto report = folder.path() / "report.jsonl";
    const auto data = folder.path() / "data";
    const auto config = folder.path() / "remote.json";
    std::ofstream(config) << R"({"v1_generic_offer_show_percent": "100",
                                 "v1_generic_offer_weight_settings": "0,100,100,100,100",
                                 "gm_show_start_level": "2"})";
    const std::string command = std::string("'") + BF_PROGRAM + "' --headless --autoplay --levels " +
                                std::to_string(levels) + " --seed 7 --bot-spend " + spend + " --remote-config '" +
                                config.string() + "' --data-dir '" + data.string() + "' --report '" + report.string() +
                                "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first. A failure is
    // recorded and the function goes on, since ASSERT_TRUE cannot be used where a value is
    // returned.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    OffersRun run;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) run.lines.push_back(nlohmann::json::parse(line));
    std::ifstream saveFile(data / "SaveFile.tavlo");
    std::string text((std::istreambuf_iterator<char>(saveFile)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // With exceptions off, a missing or malformed save gives a discarded value, which the first
    // test catches with is_object().
    run.saved = nlohmann::json::parse(text, nullptr, false);
    return run;
}

bool Shows(const nlohmann::json& line, const std::string& name) {
    // operator[] on a const json object does not add a missing key, so the line must have
    // "offers_shown".
    const nlohmann::json& shown = line["offers_shown"];
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

TEST(OffersRun, TheLinesNameTheirPopupsAndTheSaveAgreesWithThem) {
    const OffersRun run = RunBot("cheapest", 4);
    ASSERT_EQ(run.lines.size(), 4u);
    ASSERT_TRUE(run.saved.is_object());
    std::set<std::string> kinds;
    int gameModesShown = 0;
    int lastGenericLevel = 0;
    for (const nlohmann::json& line : run.lines) {
        for (const std::string& name : line["offers_shown"]) kinds.insert(name);
        gameModesShown += Shows(line, "GameModes") ? 1 : 0;
        // Later lines overwrite earlier ones, so this ends as the last level that showed the
        // offer; 0 means none did.
        if (Shows(line, "StartUpgradeLevel")) lastGenericLevel = line["level"];
        EXPECT_LE(line["offers_accepted"].get<int>(), static_cast<int>(line["offers_shown"].size()));
    }
    EXPECT_GE(kinds.size(), 2u);
    EXPECT_TRUE(kinds.count("MiniOffer"));
    EXPECT_TRUE(kinds.count("OfferChoice")) << "the end-upgrade choice from displayed level 3";
    EXPECT_EQ(gameModesShown, 1) << "the game modes are offered once, at their level";
    // Index 1 is the run's second line, matching the "2" that RunBot sets for gm_show_start_level.
    EXPECT_TRUE(Shows(run.lines[1], "GameModes"));
    EXPECT_EQ(run.saved["gameModesOffered"], true);
    EXPECT_GT(lastGenericLevel, 0);
    EXPECT_EQ(run.saved["lastGenericOfferShownLevelNumber"], lastGenericLevel);
}

TEST(OffersRun, ABotThatSpendsNothingDeclinesEveryOffer) {
    const OffersRun run = RunBot("none", 3);
    ASSERT_EQ(run.lines.size(), 3u);
    for (const nlohmann::json& line : run.lines) {
        // Without an offer on the line, zero accepted would prove nothing.
        EXPECT_FALSE(line["offers_shown"].empty());
        EXPECT_EQ(line["offers_accepted"], 0);
        EXPECT_EQ(line["money_spent"], 0);
    }
}

}  // namespace
