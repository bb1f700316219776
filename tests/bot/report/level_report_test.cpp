/*
 * Pins down the text forms of a level report by filling its fields by hand and comparing the
 * output. The first test matches a whole main-mode line, so a renamed, moved or added member
 * breaks it, then changes single fields to reach the null and fail forms. The second looks only at
 * the tail of a race line, where the place and the racers are added.
 */
#include "bot/report/level_report.h"

#include <gtest/gtest.h>

TEST(LevelReport, JsonLineHasEveryMemberInOrder) {
    Game::LevelReport report;
    report.level = 12;
    report.index = 1;
    report.random = true;
    report.won = true;
    report.frames = 3600;
    report.moneyEarned = 140;
    report.moneyTotal = 900;
    report.numberLevelMax = 41;
    report.numberLevelAtBonus = 38;
    report.collected = 9;
    report.enemiesEaten = 3;
    report.obstaclesHit = 1;
    report.jumps = 2;
    report.wallsBroken = 11;
    report.podium = false;
    report.moneySpent = 60;
    report.upgradeIncome = 2;
    report.upgradeLevel = 3;
    report.numberLevelStart = 7;
    report.costume = "Ruby";
    report.cosmeticsOwned = 3;
    report.ads = {1, 2, 1, 1, 0};
    report.spinMultiplier = 3.0f;
    report.offersShown = {"MiniOffer", "OfferChoice"};
    report.offersAccepted = 1;
    // Shield, Power, accessory and mode were never set above, so their values here are the
    // defaults. The brace right after the mode shows that a main-mode line carries no place or
    // racers.
    EXPECT_EQ(report.ToJsonLine(),
              "{\"level\":12,\"index\":1,\"random\":true,\"result\":\"win\",\"frames\":3600,\"money_earned\":140,"
              "\"money_spent\":60,\"money_total\":900,\"number_level_max\":41,\"number_level_at_bonus\":38,\"collected\":9,"
              "\"enemies_eaten\":3,\"obstacles_hit\":1,\"jumps\":2,\"walls_broken\":11,\"podium\":false,"
              "\"upgrades\":{\"Income\":2,\"Level\":3,\"Shield\":0,\"Power\":0},\"number_level_start\":7,"
              "\"costume\":\"Ruby\",\"accessory\":\"\",\"cosmetics_owned\":3,"
              "\"ads\":{\"interstitials\":1,\"rewarded_offered\":2,\"rewarded_finished\":1,\"rewards_granted\":1,"
              "\"rewards_free\":0},\"spin_multiplier\":3.0,\"offers_shown\":[\"MiniOffer\",\"OfferChoice\"],"
              "\"offers_accepted\":1,\"mode\":\"main\"}");
    // An empty optional is written as null, so the member stays in the line.
    report.spinMultiplier.reset();
    EXPECT_NE(report.ToJsonLine().find("\"spin_multiplier\":null"), std::string::npos);
    report.won = false;
    EXPECT_NE(report.ToJsonLine().find("\"result\":\"fail\""), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(report.ToText().rfind("level 12 (random index 1): fail in 3600 frames", 0), 0u);
}

TEST(LevelReport, ARaceLineEndsWithThePlaceAndTheRacers) {
    Game::LevelReport won;
    won.mode = "race";
    won.level = 3;
    won.index = 2;
    won.place = 2;
    won.racers = 4;
    const std::string line = won.ToJsonLine();
    EXPECT_NE(line.find("\"spin_multiplier\":null,\"offers_shown\":[],\"offers_accepted\":0,\"mode\":\"race\",\"place\":2,\"racers\":4}"), std::string::npos) << line;
    Game::LevelReport lost = won;
    // Without a place the member remains as null, while the number of racers is still written.
    lost.place.reset();
    EXPECT_NE(lost.ToJsonLine().find("\"place\":null,\"racers\":4}"), std::string::npos) << lost.ToJsonLine();
}
