/*
 * Moves the total and the level money together, then raises two events, so subscribers already
 * read the new amounts. SetScore replaces the total alone and leaves the level money as it was.
 */
#include "shell/score/score_manager.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

// Money stays within 0 .. the int32 limit: sums are taken in 64 bits and clamped.
int32_t ClampMoney(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ScoreManager::IncreaseScore(int32_t valueToIncrease) {
    _gameScore = ClampMoney(int64_t{_gameScore} + valueToIncrease);
    _levelScore = ClampMoney(int64_t{_levelScore} + valueToIncrease);
    OnScoreIncreased.Raise();
    OnScoreIncreasedAction.Raise();
}

void ScoreManager::DecreaseScore(int32_t valueToDecrease) {
    _gameScore = ClampMoney(int64_t{_gameScore} - valueToDecrease);
    // Each amount clamps separately: spending 50 from a total of 200 with level money 30 leaves
    // 150 and 0.
    _levelScore = ClampMoney(int64_t{_levelScore} - valueToDecrease);
    OnScoreDecreased.Raise();
    OnScoreDecreasedAction.Raise();
}

void ScoreManager::SetScore(int32_t valueToSet) {
    _gameScore = std::max<int32_t>(valueToSet, 0);
}

}  // namespace Game
