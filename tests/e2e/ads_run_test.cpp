// Whole bot runs under each advertisement outcome: rewards follow only finished views, every
// level still ends, and the money adds up.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/run_program.h"
#include "support/temp_folder.h"

namespace {

// Sums over the report lines of one run, built anew for each outcome.
struct AdTotals {
    int lines = 0;
    int interstitials = 0;
    int offered = 0;
    int finished = 0;
    int granted = 0;
    int spins = 0;
};

TEST(AdsRun, RewardsFollowOnlyFinishedViewsAndEveryLevelEnds) {
    // The two flags are separate because an advertisement can be available and still not finish:
    // skipped and failed views count as offered but must grant nothing.
    struct OutcomeCase {
        const char* outcome;
        bool viewsFinish;
        bool available;
    };
    const OutcomeCase cases[] = {
        {"finished", true, true}, {"skipped", false, true}, {"failed", false, true}, {"unavailable", false, false}};
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.outcome);
        // A new folder for each outcome keeps saves apart, so each run starts with no money and
        // its first line adds up from 0.
        testing_support::TempFolder folder;
        const auto report = folder.path() / "report.jsonl";
        // Interstitials at every won level once a second has passed since the last advertisement.
        std::ofstream(folder.path() / "remote-config.json")
            << R"({"mt_enable_inter_ad_on_level_completed": "true", "mt_start_all_inter_ads_level_number": "1",)"
            << R"( "mt_inter_ad_trigger_time": "1"})";
        // The seed is the same for each outcome, and exit code 0 is the sign that the six levels
        // were completed.
        ASSERT_EQ(e2e_support::RunProgram({"--headless", "--autoplay", "--levels", "6", "--seed", "11", "--ads",
                                           c.outcome, "--data-dir", folder.path().string(), "--report",
                                           report.string()}),
                  0)
            << "every level ends";
        std::ifstream in(report);
        AdTotals totals;
        int64_t money = 0;
        // Each line is a JSON object of its own. A malformed line or an absent key throws, which
        // fails the test.
        for (std::string text; std::getline(in, text);) {
            const auto line = nlohmann::json::parse(text);
            const auto& ads = line.at("ads");
            SCOPED_TRACE(text);
            // Checked on each line as well as in the totals, so an unearned reward on one level
            // can't be hidden by an unrewarded view on another.
            EXPECT_LE(ads.at("rewards_granted").get<int>(), ads.at("rewarded_finished").get<int>());
            // The total carries over between lines: after a total of 100, earning 50 and spending
            // 30 must give 120.
            EXPECT_EQ(line.at("money_total").get<int64_t>(),
                      money + line.at("money_earned").get<int64_t>() - line.at("money_spent").get<int64_t>());
            // Takes the reported total, so one wrong line does not make the later ones fail too.
            money = line.at("money_total").get<int64_t>();
            ++totals.lines;
            totals.interstitials += ads.at("interstitials").get<int>();
            totals.offered += ads.at("rewarded_offered").get<int>();
            totals.finished += ads.at("rewarded_finished").get<int>();
            totals.granted += ads.at("rewards_granted").get<int>();
            // The multiplier is null on a line without a spin. Spins are expected only where views
            // finish.
            if (!line.at("spin_multiplier").is_null()) ++totals.spins;
        }
        EXPECT_EQ(totals.lines, 6);
        if (c.viewsFinish) {
            EXPECT_GT(totals.granted, 0);
            // Stricter than the check on each line: over the whole run, each finished view must
            // have paid out.
            EXPECT_EQ(totals.granted, totals.finished);
            EXPECT_GT(totals.spins, 0);
        } else {
            EXPECT_EQ(totals.finished, 0);
            EXPECT_EQ(totals.granted, 0);
            EXPECT_EQ(totals.spins, 0);
        }
        // Depends on availability alone, so skipped and failed runs must still show interstitials
        // and offer views.
        if (c.available) {
            EXPECT_GT(totals.offered, 0) << "the bot asked for views";
            EXPECT_GT(totals.interstitials, 0);
        } else {
            EXPECT_EQ(totals.offered, 0) << "the bot asks for no view that is not available";
            EXPECT_EQ(totals.interstitials, 0);
        }
    }
}

}  // namespace
