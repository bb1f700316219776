#include "bot/start_upgrade_part.h"

#include "bot/screen/bot_finger.h"

namespace Game {

std::optional<VisibleButton> StartUpgradePart::Choose(const BotTurn& turn) const {
    const std::vector<VisibleButton> buttons = turn.screen.ButtonsOn(kScreen);
    for (const VisibleButton& button : buttons) {
        if (button.Shows(kGiftTag)) return button;
    }
    if (_bought) return std::nullopt;
    const std::optional<long long> money = NumberIn(turn.screen.TextNamed(kMoneyLabel).value_or(""));
    if (!money) return std::nullopt;
    std::optional<VisibleButton> cheapest;
    long long cheapestPrice = 0;
    for (const VisibleButton& button : buttons) {
        // The price is the number before "$" (the level text carries a number too).
        const std::optional<long long> price = PriceIn(button.label);
        if (!price || *price > *money) continue;
        if (!cheapest || *price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = *price;
        }
    }
    return cheapest;
}

bool StartUpgradePart::Act(const BotTurn& turn) {
    if (turn.spend == BotSpend::None) return false;
    const bool panelUp = !turn.screen.ButtonsOn(kScreen).empty();
    if (!panelUp) {
        _panelSeen = false;
        return false;
    }
    if (!_panelSeen) {
        // A new opening of the panel (a new level): one purchase again.
        _panelSeen = true;
        _bought = false;
    }
    const std::optional<VisibleButton> choice = Choose(turn);
    if (!choice) return false;
    turn.finger.Lift();
    if (!Reacted(true, turn.skill)) return true;
    const bool gift = choice->Shows(kGiftTag);
    PressAfterReaction(turn, *choice);
    if (gift) {
        ++_gifts;
    } else {
        _bought = true;
        ++_purchases;
    }
    return true;
}

}  // namespace Game
