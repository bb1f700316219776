/*
 * Turns progress through random levels into larger values. ConvertToScaledScore reads a multiplier
 * from the game manager's curve at the played random-level count. DistanceBasedScale is filled
 * from a position-keyed variable map; its StepCount result is then passed to the gain methods,
 * which round it to whole amounts.
 */
#include "shell/level/random_level_scaling.h"

#include <algorithm>
#include <cmath>

#include "remote/general_helper_remote.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level_game_manager.h"

namespace Game {
namespace GeneralHelper {

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 floors to -3, which is
// odd, so it gives -2.
int64_t RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return static_cast<int64_t>(down) + 1;
    if (rest < 0.5) return static_cast<int64_t>(down);
    const auto even = static_cast<int64_t>(down);
    return even % 2 == 0 ? even : even + 1;
}

int64_t ConvertToScaledScore(int64_t value, ILevelGameManager& gameManager, bool canExclude) {
    if (canExclude && gameManager.EnableAutoLevelExcludes()) return value;
    const BaseLevelManager* levels = gameManager.Levels();
    if (!gameManager.IsAutoEconomy() || !levels || !levels->IsRandom()) return value;

    platform::FloatCurve& curve = gameManager.RandomMultiplierCurve();
    // Rebuilds the shared curve in place at most once, so the last key's time must be read after
    // this block.
    if (gameManager.UseAutoMinMax() && !gameManager.RandomScaleCurveAutomated()) {
        gameManager.SetRandomScaleCurveAutomated(true);
        SetCurve(curve, gameManager.AutoMin(), gameManager.AutoMax(),
                 static_cast<float>(gameManager.MAXRandomLevel()));
    }
    const float lastKeyTime = curve.KeyCount() > 0 ? curve.Key(curve.KeyCount() - 1).time : 0.0f;
    const float played = static_cast<float>(gameManager.SaveData().playedRandomLevelCount);
    // Counts past the last key keep using that key's time.
    const double multiplier = curve.Evaluate(std::min(played, lastKeyTime));

    // Percent scaling wins when both switches are on, and rounds down: 1.5 times 5 gives 7.
    if (gameManager.UsePercentRandomScale()) {
        return static_cast<int64_t>(std::floor(multiplier * static_cast<double>(value)));
    }
    if (gameManager.UseFlatAddRandomScale()) return RoundHalfToEven(multiplier + static_cast<double>(value));
    return value;
}

}  // namespace GeneralHelper

DistanceBasedScale DistanceBasedScale::FromVariables(const std::map<int, float>& variables,
                                                     int randomLevelCount) {
    DistanceBasedScale scale;
    // The random level count stays the divisor unless position 2 overrides it.
    scale.divisor = randomLevelCount;
    auto at = [&](int position) -> const float* {
        auto found = variables.find(position);
        return found == variables.end() ? nullptr : &found->second;
    };
    if (const float* v = at(0)) scale.countMode = GeneralHelper::ConvertToBool(*v);
    if (const float* v = at(1)) scale.cap = static_cast<int>(std::trunc(*v));
    if (const float* v = at(2)) scale.divisor = static_cast<int>(std::trunc(*v));
    if (const float* v = at(3)) scale.stepCap = static_cast<int>(std::trunc(*v));
    if (const float* v = at(4)) scale.enemyFactor = *v;
    if (const float* v = at(5)) scale.collectableFactor = *v;
    return scale;
}

// Count mode with cap 10, divisor 4 and 13 passed levels gives 10 / 4 = 2, plus 1, so 3 steps; a
// zero divisor gives 1.
int DistanceBasedScale::StepCount(int randomDivisionValue, int passedRandomLevelCount) const {
    if (!countMode) return std::min(stepCap, randomDivisionValue);
    const int quotient = divisor == 0 ? 0 : std::min(passedRandomLevelCount, cap) / divisor;
    return quotient + 1;
}

// A factor of 0.5 over 5 steps is 2.5, which rounds to a gain of 2.
int DistanceBasedScale::CollectableGain(int stepCount) const {
    return static_cast<int>(
        GeneralHelper::RoundHalfToEven(static_cast<double>(collectableFactor) * stepCount));
}

int DistanceBasedScale::EnemyGain(int stepCount) const {
    return static_cast<int>(GeneralHelper::RoundHalfToEven(static_cast<double>(enemyFactor) * stepCount));
}

}  // namespace Game
