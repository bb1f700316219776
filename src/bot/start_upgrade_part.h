#pragma once
// StartUpgradePart: the bot on the start-upgrade panel ("StartUpgrades"), as a player who
// reads the buttons: a button showing "FREE" is a gift, one showing "n$" sells a level for n
// (the money is read from the money counter "Money"), one showing "AD" asks for an
// advertisement.
//   BotSpend::Cheapest  every time the panel opens it takes every gift, then buys the one
//                       cheapest level it can afford (none when it can afford none); no
//                       advertisements
//   BotSpend::None      it never touches the panel
// While it still means to press, it holds the frame, so the level starts after its purchases.

#include "bot/bot_part.h"

namespace Game {

class StartUpgradePart final : public BotPart {
public:
    static constexpr const char* kScreen = "StartUpgrades";
    static constexpr const char* kMoneyLabel = "Money";
    static constexpr const char* kGiftTag = "FREE";

    bool Act(const BotTurn& turn) override;

    int purchases() const { return _purchases; }
    int gifts() const { return _gifts; }

private:
    // The button to press now, if any (a gift first, then the cheapest affordable level).
    std::optional<VisibleButton> Choose(const BotTurn& turn) const;

    bool _panelSeen = false;
    bool _bought = false;  // the one purchase of this opening is made
    int _purchases = 0;
    int _gifts = 0;
};

}  // namespace Game
