// What a bonus wall pays comes from the money-per-wall key of the rule set in force: the default
// set's key under "v1_bonus_type_switch": "true", the alternative set's otherwise (the game's
// default), and the other set's key changes nothing. A bot that buys nothing and sees no
// advertisement earns exactly the walls it breaks.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/run_program.h"
#include "support/temp_folder.h"

namespace {

TEST(BonusMoneyRun, EachRuleSetPaysPerWallByItsOwnKey) {
    struct Case {
        const char* rules;       // the switch's value
        const char* paying;      // the key of the rule set in force
        const char* ignored;     // the other set's key
    };
    const Case cases[] = {
        {"true", "v0_bonus_money_per_wall_amount", "v1_alternative_bonus_money_per_wall_amount"},
        {"false", "v1_alternative_bonus_money_per_wall_amount", "v0_bonus_money_per_wall_amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paying);
        testing_support::TempFolder folder;
        const auto report = folder.path() / "report.jsonl";
        const auto remote = folder.path() / "remote.json";
        std::ofstream(remote) << "{\"v1_bonus_type_switch\": \"" << c.rules << "\", \"" << c.paying
                              << "\": \"30\", \"" << c.ignored << "\": \"1000\"}";
        ASSERT_EQ(e2e_support::RunProgram({"--headless", "--autoplay", "--levels", "2", "--seed", "7", "--ads",
                                           "unavailable", "--bot-spend", "none", "--remote-config",
                                           remote.string(), "--data-dir", (folder.path() / "data").string(),
                                           "--report", report.string()}),
                  0);
        std::ifstream in(report);
        int lines = 0;
        for (std::string text; std::getline(in, text); ++lines) {
            SCOPED_TRACE(text);
            const auto line = nlohmann::json::parse(text);
            ASSERT_EQ(line.at("result"), "win");
            ASSERT_FALSE(line.at("podium").get<bool>());
            EXPECT_GT(line.at("walls_broken").get<int>(), 0);
            // Income stays at its first level (1x): 30 a wall.
            EXPECT_EQ(line.at("money_earned").get<int>(), 30 * line.at("walls_broken").get<int>());
        }
        EXPECT_EQ(lines, 2);
    }
}

}  // namespace
