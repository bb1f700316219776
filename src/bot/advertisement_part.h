#pragma once
// AdvertisementPart: while an interstitial's placeholder card shows, the bot closes it with its
// "AdCloseButton" ("X") after a reaction delay, as a player would. A rewarded card it watches
// to the end, unless the card offers "SKIP" (the player decides on it: --ads player): then it
// skips the view after a reaction delay, as a player who does not care to watch. Either way it
// holds the frame while a card shows, so nothing else is pressed under it.

#include "bot/bot_part.h"

namespace Game {

class AdvertisementPart final : public BotPart {
public:
    static constexpr const char* kCloseButton = "AdCloseButton";
    static constexpr const char* kPlaceholder = "AdPlaceholder";

    bool Act(const BotTurn& turn) override;
};

}  // namespace Game
