#pragma once
// PopupPart: the bot on the game's popups (offers, the end-upgrade choice, the mini offer),
// read as a player reads them: the popup on top is the screen named after its type; its
// buttons are the free claim ("DirectButton"), the money price ("PriceButton", shown only
// when it can be pressed, i.e. the money covers it), the rewarded view ("RewardedButton",
// "UnlockButton") and the close button ("CloseButton").
//   BotSpend::Cheapest  an offer it can pay is accepted once per opening: the free claim, else
//                       the price, else a rewarded view when one is available; any other offer
//                       is closed, and so is an offer still open after its one accept press
//                       (a failed or skipped view). On the end-upgrade choice it takes a gift,
//                       else buys the cheapest level it can afford, else watches a view for one
//                       when available, then closes the popup.
//   BotSpend::None      it closes every popup.
// The mini offer (a corner card beside the start panel) is handled the same way wherever it
// shows. So are the upgrade framework's popups, by the same buttons: on an upgrade menu or the
// reminder one card's level is bought (its price, or a view), on the claim popup its claim is
// the free claim; the lesson and the cooldown are closed. The game-modes panel that the game-modes offer opens is left with its back button
// (the bot plays the main game). While a popup is on top the part holds the frame.

#include <string>

#include "bot/bot_part.h"

namespace Game {

class PopupPart final : public BotPart {
public:
    static constexpr const char* kGameModesPanel = "GameModesPanel";
    static constexpr const char* kGameModesBack = "BackButton";

    bool Act(const BotTurn& turn) override;

    int accepts() const { return _accepts; }
    int closes() const { return _closes; }

private:
    // The button to press on `screen` now (an accept once per visit, else the close button).
    std::optional<VisibleButton> Choose(const BotTurn& turn, const std::string& screen);
    std::optional<VisibleButton> ChooseOffer(const BotTurn& turn, const std::vector<VisibleButton>& buttons) const;
    std::optional<VisibleButton> ChooseUpgrade(const BotTurn& turn, const std::vector<VisibleButton>& buttons) const;

    std::string _visit;     // the popup screen being handled
    bool _accepted = false;  // this visit's one accept press is made
    int _accepts = 0;
    int _closes = 0;
};

}  // namespace Game
