#pragma once
// LevelReport: what one ended level (won or failed) amounted to, as the program's report
// writes it: one JSON object per line.

#include <cstdint>
#include <string>

namespace Game {

struct LevelReport {
    int level = 0;          // displayed level number
    int index = 0;          // level index played (authored list, or random list in random mode)
    bool random = false;
    bool won = false;
    int64_t frames = 0;     // frames simulated in the level
    int moneyEarned = 0;
    int moneyTotal = 0;
    int numberLevelMax = 0;
    int numberLevelAtBonus = 0;
    int collected = 0;
    int enemiesEaten = 0;
    int obstaclesHit = 0;
    int jumps = 0;
    int wallsBroken = 0;
    bool podium = false;

    // {"level":1,"index":0,...} with the members in the order above ("result" for won).
    std::string ToJsonLine() const;
    // "level 3 (index 2): win in 1834 frames, money +120 = 450, number level max 31, ..."
    std::string ToText() const;
};

}  // namespace Game
