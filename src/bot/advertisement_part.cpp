#include "bot/advertisement_part.h"

#include "bot/screen/bot_finger.h"

namespace Game {

bool AdvertisementPart::Act(const BotTurn& turn) {
    // The card's dim covers the whole screen, so while it shows its close button (when it
    // has one) is the only button a player can see.
    if (turn.screen.TopScreen() != kPlaceholder) return false;
    const std::optional<VisibleButton> close = turn.screen.Find(kCloseButton, kPlaceholder);
    turn.finger.Lift();
    // An interstitial's close button reads "X"; a rewarded view's reads "SKIP" when the player
    // decides on it, and shows nothing when the view decides itself.
    const bool closable = close && (close->Shows("X") || close->Shows("SKIP"));
    if (Reacted(closable, turn.skill)) PressAfterReaction(turn, *close);
    return true;
}

}  // namespace Game
