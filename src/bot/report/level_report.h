#pragma once
// LevelReport: what one played level (won or failed) amounted to, as the program's report
// writes it: one JSON object per line. The line belongs to the level from its load until it is
// left (run_recorder.h), so its end screens (rewards, offers, purchases) count in it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_counters.h"

namespace Game {

struct LevelReport {
    int level = 0;          // displayed level number
    int index = 0;          // level index played (authored list, or random list in random mode)
    bool random = false;
    bool won = false;
    int64_t frames = 0;     // frames simulated in the level
    int64_t moneyEarned = 0;  // all money paid to the player while the line was open
    int64_t moneySpent = 0;   // all money the player paid while the line was open
    int64_t moneyTotal = 0;   // the money when the line closed (= the saved score)
    int numberLevelMax = 0;
    int numberLevelAtBonus = 0;
    int collected = 0;
    int enemiesEaten = 0;
    int obstaclesHit = 0;
    int jumps = 0;
    int wallsBroken = 0;
    bool podium = false;
    // The saved upgrade levels when the line closed.
    int upgradeIncome = 0;
    int upgradeLevel = 0;
    int upgradeShield = 0;
    int upgradePower = 0;
    int numberLevelStart = 0;  // the ball's number level when the level's run started
    // The worn cosmetics' names when the line closed ("" without cosmetics) and how many
    // cosmetics are owned, the catalogues' defaults included.
    std::string costume;
    std::string accessory;
    int cosmeticsOwned = 0;
    // Advertising while the line was open, and the multiplier the win screen's wheel paid.
    AdCounters ads;
    std::optional<float> spinMultiplier;
    // The popups visible for at least a frame while the line was open, in order (their report
    // names: a generic offer's kind, "MiniOffer", "OfferChoice", "CosmeticOffer", ...), and
    // how many offers were accepted.
    std::vector<std::string> offersShown;
    int offersAccepted = 0;
    // "main" or "race". On race lines level is the race number (race index + 1), index the race
    // index, place the player's place (1 = first; none when the race was lost before the finish)
    // and racers how many balls started (the player and fallen racers included).
    std::string mode = "main";
    std::optional<int> place;
    int racers = 0;

    // {"level":1,"index":0,...} with the members in the order above ("result" for won,
    // "money_spent" after "money_earned", the upgrades as one object
    // {"Income":n,"Level":n,"Shield":n,"Power":n}, then "number_level_start", "costume",
    // "accessory", "cosmetics_owned", "ads" as {"interstitials":n,"rewarded_offered":n,
    // "rewarded_finished":n,"rewards_granted":n,"rewards_free":n}, "spin_multiplier" (null
    // when the wheel paid nothing), "offers_shown" (a list of names), "offers_accepted" and "mode"; race lines end with "place" (null when lost) and
    // "racers").
    std::string ToJsonLine() const;
    // "level 3 (index 2): win in 1834 frames, money +120 -40 = 450, number level max 31, ..."
    std::string ToText() const;
};

}  // namespace Game
