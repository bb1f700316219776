#include "shell/score/score_manager.h"
#include "util/saturating.h"

namespace Game {

void ScoreManager::IncreaseScore(int32_t valueToIncrease) {
    _gameScore = TavloCore::SaturatingAdd(_gameScore, valueToIncrease);
    _levelScore = TavloCore::SaturatingAdd(_levelScore, valueToIncrease);
    OnScoreIncreased.Raise();
    OnScoreIncreasedAction.Raise();
}

void ScoreManager::DecreaseScore(int32_t valueToDecrease) {
    _gameScore = TavloCore::ClampToInt32(int64_t{_gameScore} - int64_t{valueToDecrease});
    _levelScore = TavloCore::ClampToInt32(int64_t{_levelScore} - int64_t{valueToDecrease});
    if (_levelScore < 0) _levelScore = 0;
    OnScoreDecreased.Raise();
    OnScoreDecreasedAction.Raise();
}

}  // namespace Game
