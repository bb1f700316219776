/*
 * Both counters move before the events are raised, so listeners read the new amounts.
 */
#include "shell/score/score_manager.h"

namespace Game {

void ScoreManager::IncreaseScore(int32_t valueToIncrease) {
    _gameScore += valueToIncrease;
    _levelScore += valueToIncrease;
    OnScoreIncreased.Raise();
    OnScoreIncreasedAction.Raise();
}

void ScoreManager::DecreaseScore(int32_t valueToDecrease) {
    _gameScore -= valueToDecrease;
    _levelScore -= valueToDecrease;
    // Only the level money stops at 0: spending 50 with totals of 100 and 30 leaves 50 and 0.
    if (_levelScore < 0) _levelScore = 0;
    OnScoreDecreased.Raise();
    OnScoreDecreasedAction.Raise();
}

}  // namespace Game
