#pragma once
// Value scaling of random levels.
//
// ConvertToScaledScore scales a track value (a collectable's amount, an enemy's number level
// or damage, an obstacle's damage, an offer's value) by the random multiplier curve of the
// number of random levels played. Track content applies it when it starts.
//
// DistanceBasedScale is the second rule, run by the level once when it starts: in random mode
// every collectable gains g = round(F x f) and every enemy gains round(E x f) for each main-road
// collectable at or before it, where the step count f grows with the random levels played.

#include <cstdint>
#include <map>

namespace Game {

class ILevelGameManager;

namespace GeneralHelper {

// In order:
//   1. `canExclude` and EnableAutoLevelExcludes: the value unchanged;
//   2. IsAutoEconomy off, or the level manager not in random mode: the value unchanged;
//   3. UseAutoMinMax and the curve not yet rebuilt in this run: it is rebuilt once as the line
//      (0, AutoMin) .. (MAXRandomLevel, AutoMax);
//   4. m = the curve at min(playedRandomLevelCount, time of its last key);
//   5. UsePercentRandomScale: floor(m x value); else UseFlatAddRandomScale: m + value rounded
//      to the nearest integer (halves to even); else the value unchanged.
int64_t ConvertToScaledScore(int64_t value, ILevelGameManager& gameManager, bool canExclude);

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
int64_t RoundHalfToEven(double value);

}  // namespace GeneralHelper

// The parameters of the distance-based scaling, from the remote list
// "v0_distance_based_random_scale_variables" (positions 0..5; defaults for missing ones).
struct DistanceBasedScale {
    bool countMode = true;           // 0: step count from the played count (true) or the division value
    int cap = 100;                   // 1: C, cap on the passed random level count
    int divisor = 0;                 // 2: K, passed levels per step (default: the random list size)
    int stepCap = 5;                 // 3: S, cap on the division value
    float enemyFactor = 1.0f;        // 4: E
    float collectableFactor = 1.0f;  // 5: F

    // Positions 1..3 are truncated to integers; position 0 is true when above 0.
    static DistanceBasedScale FromVariables(const std::map<int, float>& variables, int randomLevelCount);

    // f: in count mode (min(passed, C) / K) + 1, the division truncating (its result 0 when K
    // is 0);
    // otherwise min(S, division).
    int StepCount(int randomDivisionValue, int passedRandomLevelCount) const;
    // g = round(F x f) and h = round(E x f), halves to even.
    int CollectableGain(int stepCount) const;
    int EnemyGain(int stepCount) const;
};

}  // namespace Game
