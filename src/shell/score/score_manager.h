#pragma once
// ScoreManager: the player's money. GameScore is the total (saved as the record's score),
// LevelScore what was earned in the current level. Every earning goes through
// IncreaseScore and every spending through DecreaseScore; affordability is the spender's
// check. Money is a 32-bit number that never goes negative: every change saturates at 0 and
// at the int32 limit (a negative record score reads as 0).

#include <cstdint>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class ScoreManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override { _isInitialized = true; }

    int32_t GameScore() const { return _gameScore; }
    int32_t LevelScore() const { return _levelScore; }

    void IncreaseScore(int32_t valueToIncrease);
    void DecreaseScore(int32_t valueToDecrease);
    // Sets the total (a negative value as 0); raises nothing.
    void SetScore(int32_t valueToSet);
    // Clears the level money; raises nothing.
    void ResetLevelScore() { _levelScore = 0; }

    platform::Event<> OnScoreIncreased;
    platform::Event<> OnScoreDecreased;
    platform::Event<> OnScoreIncreasedAction;
    platform::Event<> OnScoreDecreasedAction;

private:
    int32_t _gameScore = 0;
    int32_t _levelScore = 0;
    bool _isInitialized = false;
};

}  // namespace Game
