/*
 * Picks and presses one button on the popup in front of the player. Act finds the popup's screen
 * name, Choose decides between accepting and closing, and the press waits for the reaction delay.
 * The visit name and its accepted flag carry over between frames, so that after one accept press
 * the same popup can only be closed. While a popup is handled the finger is lifted and the frame
 * is held, even when there is nothing to press yet.
 */
#include "bot/popup_part.h"

#include "ads/ads_manager.h"
#include "bot/screen/bot_finger.h"
#include "bot/start_upgrade_part.h"
#include "popups/cards/popup_button_names.h"
#include "popups/framework/popup_type.h"

namespace Game {

namespace {

namespace Names = PopupButtonNames;

// Compares with the names of the types from 0 up to OfferCentered3; a type placed after that one
// in the enum would not be recognised.
bool IsPopupScreen(const std::string& screen) {
    if (screen.empty()) return false;
    for (int type = 0; type <= static_cast<int>(PopupType::OfferCentered3); ++type) {
        if (screen == PopupTypeName(static_cast<PopupType>(type))) return true;
    }
    return false;
}

std::optional<VisibleButton> Named(const std::vector<VisibleButton>& buttons, const char* name) {
    for (const VisibleButton& button : buttons) {
        if (button.name == name) return button;
    }
    return std::nullopt;
}

}  // namespace

// Tries the ways to accept from cheapest to dearest in effort: free claim, price, then a rewarded
// view. No result makes Choose fall back to the close button.
std::optional<VisibleButton> PopupPart::ChooseOffer(const BotTurn&, const std::vector<VisibleButton>& buttons) const {
    if (auto direct = Named(buttons, Names::kDirect)) return direct;
    if (auto price = Named(buttons, Names::kPrice)) return price;
    if (!RewardedAdAvailable()) return std::nullopt;
    if (auto rewarded = Named(buttons, Names::kRewarded)) return rewarded;
    return Named(buttons, Names::kUnlock);
}

// A gift wins over any price. With 100 money and prices 80, 120 and 50, it takes 80, skips 120 and
// ends with 50; equal prices keep the earlier button. If the money label cannot be read, no priced
// button qualifies and only a rewarded view remains.
std::optional<VisibleButton> PopupPart::ChooseUpgrade(const BotTurn& turn,
                                                      const std::vector<VisibleButton>& buttons) const {
    for (const VisibleButton& button : buttons) {
        if (button.Shows(StartUpgradePart::kGiftTag)) return button;
    }
    const std::optional<long long> money = NumberIn(turn.screen.TextNamed(StartUpgradePart::kMoneyLabel).value_or(""));
    std::optional<VisibleButton> cheapest;
    long long cheapestPrice = 0;
    for (const VisibleButton& button : buttons) {
        const std::optional<long long> price = PriceIn(button.label);
        if (!price || !money || *price > *money) continue;
        if (!cheapest || *price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = *price;
        }
    }
    if (cheapest || !RewardedAdAvailable()) return cheapest;
    for (const VisibleButton& button : buttons) {
        if (button.Shows("AD")) return button;
    }
    return std::nullopt;
}

std::optional<VisibleButton> PopupPart::Choose(const BotTurn& turn, const std::string& screen) {
    // A different screen name starts a new visit, which allows one accept press again.
    if (screen != _visit) {
        _visit = screen;
        _accepted = false;
    }
    const std::vector<VisibleButton> buttons = turn.screen.ButtonsOn(screen);
    if (turn.spend != BotSpend::None && !_accepted) {
        const bool choice = screen == PopupTypeName(PopupType::OfferChoice);
        std::optional<VisibleButton> accept = choice ? ChooseUpgrade(turn, buttons) : ChooseOffer(turn, buttons);
        if (accept) return accept;
    }
    return Named(buttons, Names::kClose);
}

bool PopupPart::Act(const BotTurn& turn) {
    std::string screen = turn.screen.TopScreen();
    if (screen == kGameModesPanel) {
        const std::optional<VisibleButton> back = turn.screen.Find(kGameModesBack, kGameModesPanel);
        turn.finger.Lift();
        if (Reacted(back.has_value(), turn.skill)) PressAfterReaction(turn, *back);
        return true;
    }
    if (!IsPopupScreen(screen)) {
        // The mini offer does not cover the screen: find it beside the start panel.
        const std::string mini(PopupTypeName(PopupType::MiniOffer));
        if (!turn.screen.Find(Names::kClose, mini)) {
            // Forgetting the visit lets the same popup be accepted again when it opens later.
            _visit.clear();
            return false;
        }
        screen = mini;
    }
    const std::optional<VisibleButton> press = Choose(turn, screen);
    turn.finger.Lift();
    // Returning before Reacted leaves a running delay where it stands instead of resetting it.
    if (!press) return true;
    if (!Reacted(true, turn.skill)) return true;
    if (press->name == Names::kClose) {
        ++_closes;
    } else {
        // Set only at the actual press, so Choose keeps offering the accept button while the delay
        // runs.
        _accepted = true;
        ++_accepts;
    }
    PressAfterReaction(turn, *press);
    return true;
}

}  // namespace Game
