#pragma once
// RacePart: in a race level the bot presses the "READY!" button (RaceReadyButton) after a
// reaction delay, which starts the countdown; then it steers as in any level.

#include "bot/bot_part.h"

namespace Game {

class RacePart final : public BotPart {
public:
    static constexpr const char* kRaceReadyButton = "RaceReadyButton";

    bool Act(const BotTurn& turn) override;
};

}  // namespace Game
