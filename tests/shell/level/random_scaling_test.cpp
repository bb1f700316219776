/*
 * Checks how an amount is scaled in random mode, how distance turns into step counts and gains,
 * and how a draw picks an offer from cumulative weights. The scaling tests run against a fake game
 * manager that points at a real level manager, and both are built anew for each case or test. The
 * remaining tests pass literal numbers straight to the functions. Halves that land exactly between
 * two integers appear in several places, because the rounding goes to the even neighbour.
 */
#include <gtest/gtest.h>

#include "shell/level/generic_offer_choice.h"
#include "shell/level/level_fakes.h"
#include "shell/level/random_level_scaling.h"

namespace {

using Game::GeneralHelper::ConvertToScaledScore;

// setUp states only how a case differs from the shared defaults. canExclude is passed to the
// conversion and matters together with levelExcludes: with both set 10 stays 10, while
// levelExcludes alone still gives 20.
struct ScalingCase {
    const char* name;
    std::function<void(level_fakes::FakeGameManager&)> setUp;
    int64_t value;
    bool canExclude;
    int64_t expected;
};

TEST(RandomLevelScaling, ConvertToScaledScoreExamples) {
    // Each case starts in random mode with percent scaling on, the curve rebuilt from the
    // remote values (0, 1) .. (200, 3), and 100 random levels played: multiplier 2.
    auto percent = [](level_fakes::FakeGameManager& gm) {};
    const std::vector<ScalingCase> cases = {
        {"percent at 100 played", percent, 10, false, 20},
        {"beyond the last key the multiplier stays 3",
         [](auto& gm) { gm.record.playedRandomLevelCount = 250; }, 10, false, 30},
        {"percent floors", [](auto& gm) { gm.record.playedRandomLevelCount = 50; }, 3, false, 4},  // 1.5 x 3
        {"excluded collectables keep their amount", [](auto& gm) { gm.levelExcludes = true; }, 10, true, 10},
        {"enemies are scaled even with excludes", [](auto& gm) { gm.levelExcludes = true; }, 10, false, 20},
        {"not in random mode", [](auto& gm) { gm.levels->SetIsRandom(false); }, 10, false, 10},
        {"auto economy off", [](auto& gm) { gm.autoEconomy = false; }, 10, false, 10},
        {"flat add", [](auto& gm) { gm.percentScale = false, gm.flatAddScale = true; }, 10, false, 12},
        {"flat add rounds halves to even",
         [](auto& gm) {
             // Percent scaling is on in the shared setup, so it is switched off to leave flat add
             // as the one active rule. Flat add sums the multiplier and the value instead of
             // multiplying them.
             gm.percentScale = false, gm.flatAddScale = true;
             gm.record.playedRandomLevelCount = 50;  // 1.5 + 1 = 2.5
         },
         1, false, 2},
        {"neither rule", [](auto& gm) { gm.percentScale = false; }, 10, false, 10},
        {"authored curve when not rebuilt",
         [](auto& gm) {
             // With the rebuild off, autoMin and autoMax are not used. The single key holds its
             // value 4 at 100 played as well, so 10 becomes 40.
             gm.autoMinMax = false;
             gm.curve = platform::FloatCurve({{0.0f, 4.0f, 0, 0, platform::TangentMode::Auto}});
         },
         10, false, 40},
    };
    for (const ScalingCase& scaling : cases) {
        SCOPED_TRACE(scaling.name);
        // Fresh objects are needed per case, since the curve is rebuilt once per game manager and
        // a reused one would carry it into the next case. levels comes first so that it outlives
        // gm, which points at it.
        Game::LevelManager levels;
        levels.SetIsRandom(true);
        level_fakes::FakeGameManager gm;
        gm.levels = &levels;
        gm.percentScale = true;
        gm.autoMin = 1.0f;
        gm.autoMax = 3.0f;
        gm.record.playedRandomLevelCount = 100;
        // Runs after the defaults so that a case can override any of them; moved further up, its
        // changes would be overwritten.
        scaling.setUp(gm);
        EXPECT_EQ(ConvertToScaledScore(scaling.value, gm, scaling.canExclude), scaling.expected);
    }
}

TEST(RandomLevelScaling, CurveIsRebuiltOncePerRun) {
    Game::LevelManager levels;
    levels.SetIsRandom(true);
    level_fakes::FakeGameManager gm;
    gm.levels = &levels;
    gm.percentScale = true;
    gm.autoMax = 3.0f;
    gm.record.playedRandomLevelCount = 200;
    EXPECT_EQ(ConvertToScaledScore(10, gm, false), 30);
    EXPECT_TRUE(gm.RandomScaleCurveAutomated());
    // At 200 played the multiplier equals the maximum taken at the first conversion, 3. A second
    // rebuild would read 5 and give 50.
    gm.autoMax = 5.0f;
    EXPECT_EQ(ConvertToScaledScore(10, gm, false), 30) << "the remote values are taken once";
}

TEST(RandomLevelScaling, RoundHalfToEven) {
    // 2.5 goes down to 2 but 3.5 goes up to 4; rounding halves away from zero would give 3 for 2.5
    // and -1 for -0.5. The values 2.4 and 2.6 show that other fractions go to the nearest integer.
    const std::pair<double, int64_t> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},  {3.5, 4},
                                                {2.4, 2}, {2.6, 3}, {-0.5, 0}, {-1.5, -2}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(Game::GeneralHelper::RoundHalfToEven(value), expected) << value;
}

TEST(DistanceBasedScale, StepCountsAndGains) {
    using Game::DistanceBasedScale;
    // Defaults: count mode, C 100, K the random list size, S 5, E and F 1.
    const DistanceBasedScale defaults = DistanceBasedScale::FromVariables({}, 5);
    // Integer division makes 12 / 5 equal 2, and adding 1 gives 3. For 4 the quotient is 0, so the
    // count starts at 1.
    EXPECT_EQ(defaults.StepCount(3, 12), 3) << "12 / 5 + 1";
    EXPECT_EQ(defaults.StepCount(3, 4), 1);
    // 400 is first cut to 100, so the result is 100 / 5 + 1 = 21 and not 81.
    EXPECT_EQ(defaults.StepCount(99, 400), 21) << "capped at 100 passed levels";
    EXPECT_EQ(defaults.CollectableGain(3), 3);

    const DistanceBasedScale noDivisor = DistanceBasedScale::FromVariables({}, 0);
    EXPECT_EQ(noDivisor.StepCount(3, 12), 1) << "the division answers 0 without a divisor";

    // A zero under key 0 switches count mode off. With the second argument held at 12, the first
    // now decides: 3 stays 3 and 8 stops at the cap of 5. Gains multiply the step count, so 3
    // gives 3 x 2 = 6 for enemies and 3 x 0.5 = 1.5 for collectables.
    const DistanceBasedScale divisionMode =
        DistanceBasedScale::FromVariables({{0, 0.0f}, {3, 5.9f}, {4, 2.0f}, {5, 0.5f}}, 5);
    EXPECT_FALSE(divisionMode.countMode);
    EXPECT_EQ(divisionMode.stepCap, 5) << "truncated";
    EXPECT_EQ(divisionMode.StepCount(3, 12), 3);
    EXPECT_EQ(divisionMode.StepCount(8, 12), 5);
    EXPECT_EQ(divisionMode.EnemyGain(3), 6);
    EXPECT_EQ(divisionMode.CollectableGain(3), 2) << "1.5 rounds to 2";
    EXPECT_EQ(divisionMode.CollectableGain(5), 2) << "2.5 rounds to 2";
}

TEST(GenericOfferChoice, CumulativeWeights) {
    using Game::GenericOfferPick;
    using Game::GenericOfferKind;
    const Game::GenericOfferWeights weights = Game::GenericOfferWeightsFrom({});
    EXPECT_EQ(weights, (Game::GenericOfferWeights{20, 40, 60, 80, 100}));
    struct Case {
        float draw;
        bool onlyStart;
        std::optional<GenericOfferPick> expected;
    };
    // Each weight is the upper edge of a band and belongs to it, so 40 still picks the second
    // offer. Without onlyStart the first offer is passed over, and a draw of 15 falls to the next
    // band, which ends at 40.
    const Case cases[] = {
        {15.0f, true, GenericOfferPick{GenericOfferKind::StartWithMoney, 100}},
        {15.0f, false, GenericOfferPick{GenericOfferKind::StartLevelUpgrade, 5}},
        {40.0f, true, GenericOfferPick{GenericOfferKind::StartLevelUpgrade, 5}},
        {59.0f, true, GenericOfferPick{GenericOfferKind::IncomeUpgrade, 5}},
        {61.0f, true, GenericOfferPick{GenericOfferKind::ShieldUpgrade, 5}},
        {99.5f, true, GenericOfferPick{GenericOfferKind::PowerUpgrade, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Game::ChooseGenericOffer(c.draw, weights, c.onlyStart), c.expected) << c.draw;
    }
    // Key 4 lowers the last edge to 90, and key 7 lies past the five slots. A draw of 95 is then
    // above every edge, so no offer is chosen and callers must handle the empty result.
    const Game::GenericOfferWeights lowered = Game::GenericOfferWeightsFrom({{4, 90.0f}, {7, 1.0f}});
    EXPECT_FLOAT_EQ(lowered[4], 90.0f);
    EXPECT_EQ(Game::ChooseGenericOffer(95.0f, lowered, true), std::nullopt);
}

}  // namespace
