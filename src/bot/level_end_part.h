#pragma once
// LevelEndPart: on the win screen the bot presses "NextButton", on the fail screen
// "RestartButton", once the button can be pressed and after a reaction delay. While either
// screen is up and its button cannot be pressed yet it holds the frame (lifting the finger),
// so the bot does not steer under a level-end screen.

#include "bot/bot_part.h"
#include "platform/core/ref.h"

namespace Game {

class UIManager;

class LevelEndPart final : public BotPart {
public:
    static constexpr const char* kNextButton = "NextButton";
    static constexpr const char* kRestartButton = "RestartButton";
    static constexpr const char* kWinScreen = "WinPanel";
    static constexpr const char* kFailScreen = "GameOverPanel";

    bool Act(const BotTurn& turn) override;

private:
    platform::Ref<UIManager> _ui;
};

}  // namespace Game
