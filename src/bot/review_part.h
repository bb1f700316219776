#pragma once
// ReviewPart: while the in-game review card shows, the bot closes it with "Not now" after a
// reaction delay, as a player in a hurry would, and holds the frame so nothing under the
// card is pressed.

#include "bot/bot_part.h"

namespace Game {

class ReviewPart final : public BotPart {
public:
    bool Act(const BotTurn& turn) override;
};

}  // namespace Game
