/*
 * Writes one level's results in two forms, a JSON object on a single line and a readable sentence.
 * Both only read the report's fields, so what they show depends on when the caller asks. The JSON
 * form is the fuller one: the text leaves out the offers, the free rewards, the mode and the race
 * place.
 */
#include "bot/report/level_report.h"

#include <nlohmann/json.hpp>

namespace Game {

std::string LevelReport::ToJsonLine() const {
    // ordered_json keeps the keys in the order they are assigned; the plain json type would sort
    // them by name. Moving an assignment therefore moves its key in the output.
    nlohmann::ordered_json line;
    line["level"] = level;
    line["index"] = index;
    line["random"] = random;
    line["result"] = won ? "win" : "fail";
    line["frames"] = frames;
    line["money_earned"] = moneyEarned;
    line["money_spent"] = moneySpent;
    line["money_total"] = moneyTotal;
    line["number_level_max"] = numberLevelMax;
    line["number_level_at_bonus"] = numberLevelAtBonus;
    line["collected"] = collected;
    line["enemies_eaten"] = enemiesEaten;
    line["obstacles_hit"] = obstaclesHit;
    line["jumps"] = jumps;
    line["walls_broken"] = wallsBroken;
    line["podium"] = podium;
    // A braced list whose elements are all pairs starting with a string becomes an object. One
    // element of another shape would turn the whole value into an array.
    line["upgrades"] = {{"Income", upgradeIncome}, {"Level", upgradeLevel}, {"Shield", upgradeShield},
                        {"Power", upgradePower}};
    line["number_level_start"] = numberLevelStart;
    line["costume"] = costume;
    line["accessory"] = accessory;
    line["cosmetics_owned"] = cosmeticsOwned;
    line["ads"] = {{"interstitials", ads.interstitials},
                   {"rewarded_offered", ads.rewardedOffered},
                   {"rewarded_finished", ads.rewardedFinished},
                   {"rewards_granted", ads.rewardsGranted},
                   {"rewards_free", ads.rewardsFree}};
    // The key is written even without a spin, as null, so a reader can tell "no payout" from a
    // number without testing for the key.
    if (spinMultiplier) {
        line["spin_multiplier"] = *spinMultiplier;
    } else {
        line["spin_multiplier"] = nullptr;
    }
    line["offers_shown"] = offersShown;
    line["offers_accepted"] = offersAccepted;
    line["mode"] = mode;
    // Main-game lines have neither key. On race lines a missing place is written as null.
    if (mode == "race") {
        line["place"] = place ? nlohmann::ordered_json(*place) : nlohmann::ordered_json(nullptr);
        line["racers"] = racers;
    }
    return line.dump();
}

// Rewarded views read as granted/finished/offered, so "1/2/3" means three offered, two finished
// and one granted. The spin multiplier is cut to a whole number.
std::string LevelReport::ToText() const {
    return "level " + std::to_string(level) + " (" + (random ? "random " : "") + "index " + std::to_string(index) +
           "): " + (won ? "win" : "fail") + " in " + std::to_string(frames) + " frames, money +" +
           std::to_string(moneyEarned) + " -" + std::to_string(moneySpent) + " = " + std::to_string(moneyTotal) + ", number level max " +
           std::to_string(numberLevelMax) + ", at bonus " + std::to_string(numberLevelAtBonus) + ", collected " +
           std::to_string(collected) + ", eaten " + std::to_string(enemiesEaten) + ", obstacles hit " +
           std::to_string(obstaclesHit) + ", jumps " + std::to_string(jumps) + ", walls broken " +
           std::to_string(wallsBroken) + (podium ? ", podium" : "") +
           ", start number level " + std::to_string(numberLevelStart) + ", upgrades income " +
           std::to_string(upgradeIncome) + " level " + std::to_string(upgradeLevel) + " shield " +
           std::to_string(upgradeShield) + " power " + std::to_string(upgradePower) + ", wearing \"" + costume +
           "\" and \"" + accessory + "\", " + std::to_string(cosmeticsOwned) + " cosmetics owned, interstitials " +
           std::to_string(ads.interstitials) + ", rewarded " + std::to_string(ads.rewardsGranted) + "/" +
           std::to_string(ads.rewardedFinished) + "/" + std::to_string(ads.rewardedOffered) +
           (spinMultiplier ? ", spin x" + std::to_string(static_cast<int>(*spinMultiplier)) : "");
}

}  // namespace Game
